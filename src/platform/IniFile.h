#pragma once

#include <QString>

#include <memory>

namespace vexa {

/// A settings file in GBK, read once. Sections and keys ignore letter case; a missing file holds nothing.
class TIniFile {
public:
    /// `path` is in the counter's notation (see NativePath).
    explicit TIniFile(const QString& path);
    ~TIniFile();

    bool Exists() const { return exists_; }
    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    /// Written as a number: 0 is false.
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

private:
    struct TContent;
    std::unique_ptr<TContent> content_;
    bool exists_ = false;
};

}  // namespace vexa
