#pragma once

#include <string>
#include <vector>

// A text field of the file as UTF-8 for display. Device exports often carry Shift-JIS whatever
// their character-code item says, so the bytes decide: valid UTF-8 is kept, otherwise Shift-JIS
// when it decodes cleanly, otherwise Latin-1.
std::string MferTextToUtf8(const std::string& bytes);

bool IsValidUtf8(const std::string& text);

// The manufacturer item's fields: maker, model, model version, serial number, filter, comment.
constexpr size_t MFER_MANUFACTURER_FIELDS = 6;

// The '^'-separated fields of a decoded manufacturer text, as many as it holds up to the sixth;
// what follows a seventh separator is not a field.
std::vector<std::string> SplitMferManufacturer(const std::string& strText);
