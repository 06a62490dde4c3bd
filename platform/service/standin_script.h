// The script that drives the service stand-in, owned by the stand-in and used
// under its lock. Sections (all optional):
//   captcha            the captcha answer token requests, log-ins and registrations need ("7085")
//   open_accounts      true: an unknown login with a password gets an account (the demo script)
//   keep_alive_seconds how long idle connections stay open (5)
//   users              accounts: username, email, phone, password, lang, region, avatar, account_level
//   token              lifetime_seconds, utc_offset of the expiry text, refuse {http_status, detail}, delay_ms
//   operations         service method -> answer or list of answers (below); "AI" answers the older call
//   spelling           misspelt word -> correction, for "check-spell" requests without a scripted answer
//   feedback, upload, report   an answer replacing the default success
//   data               keyed request path -> answer
//   status             the probe's answer
//   source             markers [leading, trailing], iv_suffix, bundle (or bundle_file), need_sync, check (answer)
//   version            version, package, force_update, update_notes, answer (replaces the default)
//   downloads          package name -> {size} (a fixed byte pattern) or {text}
//   avatars            picture name -> content type
//   wechat             user {username, email, wechat_unionid, avatar (a name under "avatars"), lang,
//                      region}: the account a confirmed WeChat log-in gets; answer: replaces every
//                      status answer
//
// An answer is the envelope it answers with (status, code, message, request_id,
// result; a missing request_id gets a fresh one), or "body" (any JSON) or
// "raw_body" (any text), with optional "http_status" and "delay_ms". Texts of
// operation answers may name "{{text}}", "{{active_sheet}}", "{{active_table_range}}"
// and "{{active_header_range}}" of the request's workbook snapshot.
// Operation answers with "match" (a text or a list of texts) are chosen when one
// of them occurs in the request text; the others are handed out in order, the
// last one repeating.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>

namespace orv::standin
{

using Json = nlohmann::ordered_json;

class StandinScript
{
  public:
    explicit StandinScript(Json doc = Json::object());

    // Reads a script file; "bundle_file" and "download" "file" names are taken
    // relative to the script's folder and their content is put into the script.
    static Json load_file(const std::string& path);

    const Json& doc() const { return doc_; }
    Json& doc() { return doc_; }

    // The member of the script, or def when missing.
    Json value(const std::string& section, const std::string& key, const Json& def) const;

    std::optional<Json> next_answer(const std::string& method, const std::string& text);

  private:
    Json doc_;
    std::map<std::string, std::size_t> cursor_;
};

} // namespace orv::standin
