/*
 * Estimates weight from type sizes and element counts, without measuring real allocations.
 * get_byte_size recurses through arrays, but for an object it adds only the key texts.
 */
#include "tool/utility/byte_size.h"

namespace orv
{

namespace
{

constexpr std::size_t reference_size = sizeof(void*);

std::size_t text_size(const std::string& text)
{
    // A key is charged like a string value, including a Json node.
    return sizeof(Json) + sizeof(std::string) + text.size();
}

} // namespace

std::size_t own_byte_size(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::string:
        return text_size(value.get_ref<const std::string&>());
    case Json::value_t::array:
        return sizeof(Json) + sizeof(Json::array_t) + value.size() * reference_size;
    case Json::value_t::object:
        // Two references per entry, key and value: three entries add 48 bytes with 8-byte
        // pointers.
        return sizeof(Json) + sizeof(Json::object_t) + value.size() * 2 * reference_size;
    case Json::value_t::binary:
        return sizeof(Json) + sizeof(Json::binary_t) + value.get_binary().size();
    default:
        return sizeof(Json);
    }
}

std::size_t get_byte_size(const Json& value)
{
    std::size_t size = own_byte_size(value);
    if (value.is_array()) {
        for (const Json& element : value)
            size += get_byte_size(element);
    } else if (value.is_object()) {
        for (const auto& [key, mapped] : value.items()) {
            (void)mapped;
            size += text_size(key);
        }
    }
    return size;
}

} // namespace orv
