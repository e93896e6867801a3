/*
 * Turns file text into a RapidJSON document and picks members out of it without calling a typed
 * getter on a value of the wrong type. Callers start with parseText, or with parseArrayMember or
 * parseObjectMember, and then read single members; each of those lookups goes through find. A
 * failed read neither throws nor stops the caller: it appends to the caller's ReadIssues and
 * yields null, false, 0 or an empty string. Returned pointers point into the document, so it must
 * outlive them.
 */
#include "data/JsonRead.h"

#include <rapidjson/error/en.h>

namespace json {

// Stores the text of the first six issues only, but counts them all. After eight calls m_kept
// holds six texts, m_count is 8, and text() ends in "(and 2 more)".
void ReadIssues::add(std::string issue) {
    if (m_count < kKept) {
        m_kept.push_back(std::move(issue));
    }
    ++m_count;
}

std::string ReadIssues::text() const {
    std::string out;
    for (const std::string& issue : m_kept) {
        if (!out.empty()) {
            out += "; ";
        }
        out += issue;
    }
    if (m_count > kKept) {
        out += " (and " + std::to_string(m_count - kKept) + " more)";
    }
    return out;
}

bool parseText(rapidjson::Document& doc, const char* text, const char* file, ReadIssues& issues) {
    // Iterative parsing: a deeply nested damaged file must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text ? text : "");
    // Empty text, and so a null one too, is a parse error in RapidJSON and ends up here.
    if (doc.HasParseError()) {
        issues.add(std::string(file) + " is not valid JSON (offset " + std::to_string(doc.GetErrorOffset()) + ": " +
                   rapidjson::GetParseError_En(doc.GetParseError()) + ")");
        doc.SetNull();
        return false;
    }
    // Valid JSON can still have another root, such as "[1]"; the document then keeps that value,
    // so callers have to go by the returned false.
    if (!doc.IsObject()) {
        issues.add(std::string(file) + " has no root object");
        return false;
    }
    return true;
}

const Value* find(const Value& object, const char* key) {
    // FindMember asserts on a value that is not an object, so this check lets callers pass array
    // elements of unknown type.
    if (!object.IsObject()) {
        return nullptr;
    }
    Value::ConstMemberIterator it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

namespace {

std::string quoted(const char* key) { return std::string("\"") + key + "\""; }

// An empty `where` adds no stray ": " in front of the message.
std::string prefix(const std::string& where) { return where.empty() ? std::string() : where + ": "; }

}  // namespace

const Value* requireArray(const Value& object, const char* key, const std::string& where, ReadIssues& issues) {
    const Value* value = find(object, key);
    if (!value) {
        issues.add(prefix(where) + quoted(key) + " missing");
        return nullptr;
    }
    if (!value->IsArray()) {
        issues.add(prefix(where) + quoted(key) + " is not an array");
        return nullptr;
    }
    return value;
}

const Value* requireObject(const Value& object, const char* key, const std::string& where, ReadIssues& issues) {
    const Value* value = find(object, key);
    if (!value) {
        issues.add(prefix(where) + quoted(key) + " missing");
        return nullptr;
    }
    if (!value->IsObject()) {
        issues.add(prefix(where) + quoted(key) + " is not an object");
        return nullptr;
    }
    return value;
}

const Value* parseArrayMember(rapidjson::Document& doc, const char* text, const char* file, const char* key,
                              ReadIssues& issues) {
    if (!parseText(doc, text, file, issues)) {
        return nullptr;
    }
    // The file name doubles as `where`, giving issues such as: game2_1.json: "map_data" missing.
    return requireArray(doc, key, file, issues);
}

const Value* parseObjectMember(rapidjson::Document& doc, const char* text, const char* file, const char* key,
                               ReadIssues& issues) {
    if (!parseText(doc, text, file, issues)) {
        return nullptr;
    }
    return requireObject(doc, key, file, issues);
}

namespace {

// Needs a non-null `value`; both callers have handled absence before. IsInt holds only for whole
// numbers within int range, so 3.5 and 3000000000 are both noted and read as 0.
int intOrIssue(const Value* value, const char* key, const std::string& where, ReadIssues& issues) {
    if (value->IsInt()) {
        return value->GetInt();
    }
    issues.add(prefix(where) + quoted(key) + " is not an integer");
    return 0;
}

}  // namespace

int readInt(const Value& object, const char* key, const std::string& where, ReadIssues& issues) {
    const Value* value = find(object, key);
    if (!value || value->IsNull()) {
        issues.add(prefix(where) + quoted(key) + " missing");
        return 0;
    }
    return intOrIssue(value, key, where, issues);
}

int readOptionalInt(const Value& object, const char* key, const std::string& where, ReadIssues& issues) {
    const Value* value = find(object, key);
    if (!value || value->IsNull()) {
        return 0;
    }
    return intOrIssue(value, key, where, issues);
}

bool readString(const Value& object, const char* key, std::string& out, const std::string& where, ReadIssues& issues) {
    out.clear();
    const Value* value = find(object, key);
    if (!value) {
        issues.add(prefix(where) + quoted(key) + " missing");
        return false;
    }
    // Unlike in readInt, a JSON null is reported here as a wrong type, not as missing.
    if (!value->IsString()) {
        issues.add(prefix(where) + quoted(key) + " is not a string");
        return false;
    }
    // Copying by length keeps text that follows an embedded zero character.
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

// Records no issue on a mismatch, so it can be used to test entries that need not match.
bool intEquals(const Value& object, const char* key, int wanted) {
    const Value* value = find(object, key);
    return value && value->IsInt() && value->GetInt() == wanted;
}

}  // namespace json
