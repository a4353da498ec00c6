#pragma once

#include <QString>

namespace vexa {

/// A library loaded at run time, for the life of this object.
class TLibrary {
public:
    /// `path` is in the counter's notation (see NativePath).
    explicit TLibrary(const QString& path);
    ~TLibrary();
    Q_DISABLE_COPY_MOVE(TLibrary)

    bool IsLoaded() const { return handle_ != nullptr; }
    /// Why it could not be loaded.
    const QString& ErrorText() const { return errorText_; }

    /// Null when the library is not loaded or lacks the entry.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

private:
    void* FindSymbol(const char* name) const;

    void* handle_ = nullptr;
    QString errorText_;
};

}  // namespace vexa
