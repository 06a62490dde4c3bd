// The program's own exception: a failure from the error catalogue that must stop
// the work and reach the user. Made by ErrorDetail::to_exception (or directly),
// raised, caught by its type and dropped; nothing keeps it.
#pragma once

#include <QString>

#include <exception>
#include <string>

#include "app_config/json.h"

namespace orv
{

class AppException : public std::exception
{
  public:
    AppException(int code, const QString& message, const QString& category,
                 const QString& source = QStringLiteral("app"), const QString& desc = {});

    int code() const { return code_; }
    const QString& message() const { return message_; }
    const QString& category() const { return category_; }
    const QString& source() const { return source_; }
    const QString& desc() const { return desc_; }
    const Json& params() const { return params_; }

    // Replaces params whole (no merging); params is a JSON object of names to values.
    void set_params(const Json& params);

    // The failure dictionary: status, message, code, desc, category, source, params.
    Json to_dict() const;

    // "message (code: N, category: C, source: S)"; what() gives it in UTF-8.
    QString text() const;
    const char* what() const noexcept override;

  private:
    int code_;
    QString message_;
    QString category_;
    QString source_;
    QString desc_;
    Json params_ = Json::object();
    std::string what_; // the text form, made once: the fields never change after construction
};

} // namespace orv
