#pragma once

// Checked reads from a RapidJSON document for the level readers. Nothing here trusts the file:
// a missing member, a null or a value of another type reads as 0 / empty and is noted in a
// ReadIssues list, which the reader logs as one line when it is done.

#include <string>
#include <vector>

#include <rapidjson/document.h>

namespace json {

using Value = rapidjson::Value;

// What went wrong while reading one level; the reader logs it as one line.
class ReadIssues {
public:
    void add(std::string issue);
    bool empty() const { return m_count == 0; }
    int count() const { return m_count; }
    // "first; second; ... (and N more)".
    std::string text() const;

private:
    static constexpr int kKept = 6;
    std::vector<std::string> m_kept;
    int m_count = 0;
};

// Parses a whole file text (null reads as empty). On failure the issue names `file` and where
// the text went wrong, and the document is left without a root object.
bool parseText(rapidjson::Document& doc, const char* text, const char* file, ReadIssues& issues);

// The member `key` of `object`, or null when `object` is not an object or has no such member.
const Value* find(const Value& object, const char* key);

// The array / object member `key`; null (and an issue) when it is absent or of another type.
const Value* requireArray(const Value& object, const char* key, const std::string& where, ReadIssues& issues);
const Value* requireObject(const Value& object, const char* key, const std::string& where, ReadIssues& issues);

// An integer member; absent, null or another type read as 0 (and an issue).
int readInt(const Value& object, const char* key, const std::string& where, ReadIssues& issues);
// The same, but an absent or null member is a silent 0 (only another type is an issue).
int readOptionalInt(const Value& object, const char* key, const std::string& where, ReadIssues& issues);
// A string member; false (and an issue) when absent or of another type, `out` then empty.
bool readString(const Value& object, const char* key, std::string& out, const std::string& where, ReadIssues& issues);

// Parses a whole file text and takes the root's array / object member `key`; null (and an issue
// naming `file`) when either step fails. The member lives as long as `doc`.
const Value* parseArrayMember(rapidjson::Document& doc, const char* text, const char* file, const char* key,
                              ReadIssues& issues);
const Value* parseObjectMember(rapidjson::Document& doc, const char* text, const char* file, const char* key,
                               ReadIssues& issues);

// True when `object` has an integer member `key` equal to `wanted`.
bool intEquals(const Value& object, const char* key, int wanted);

}  // namespace json
