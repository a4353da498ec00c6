/*
 * Converts between Qt strings and GBK bytes with iconv, using UTF-8 as the other side in both
 * directions. ToGbk and FromGbk share Convert. The length and the cutting are measured by encoding
 * with ToGbk, so they count a replaced character as its one "?".
 */
#include "platform/Gbk.h"

#include <iconv.h>

#include <QScopeGuard>

#include <algorithm>

#include "platform/Errors.h"

namespace vexa {
namespace {

bool IsAscii(const QString& text) {
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

bool IsUtf8Continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

enum class TDirection { ToGbk, FromGbk };

QByteArray Convert(QByteArray input, TDirection direction) {
    const bool toGbk = direction == TDirection::ToGbk;
    iconv_t converter = toGbk ? iconv_open("GBK", "UTF-8") : iconv_open("UTF-8", "GBK");
    if (reinterpret_cast<qintptr>(converter) == -1) throw EFailure("系统不支持GBK编码");
    const auto closeConverter = qScopeGuard([converter] { iconv_close(converter); });

    // Three bytes for each input byte are enough: two GBK bytes become at most three in UTF-8, and
    // a "?" takes one.
    QByteArray output(input.size() * 3, Qt::Uninitialized);
    char* in = input.data();
    char* out = output.data();
    size_t inLeft = input.size();
    size_t outLeft = output.size();
    // On failure iconv leaves both pointers at the offending input, so the loop can replace it and
    // carry on from there.
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        *out++ = '?';
        --outLeft;
        do {
            ++in;
            // Skips the rest of a UTF-8 character, so that it gives one "?" and not one for each
            // byte.
            --inLeft;
        } while (toGbk && inLeft > 0 && IsUtf8Continuation(*in));
    }
    output.resize(out - output.data());
    return output;
}

}  // namespace

QByteArray ToGbk(const QString& text) {
    return IsAscii(text) ? text.toLatin1() : Convert(text.toUtf8(), TDirection::ToGbk);
}

QString FromGbk(QByteArrayView bytes) {
    return QString::fromUtf8(Convert(bytes.toByteArray(), TDirection::FromGbk));
}

int GbkLength(const QString& text) {
    return static_cast<int>(ToGbk(text).size());
}

QString CutToGbkLength(const QString& text, int bytes) {
    // A UTF-16 unit takes at most two GBK bytes, so a short text fits without being encoded.
    if (text.size() * 2 <= bytes) return text;
    if (IsAscii(text)) return text.left(std::max(bytes, 0));

    qsizetype end = 0;
    while (end < text.size()) {
        // A surrogate pair is measured and kept whole, so the cut cannot split it.
        const qsizetype units = text[end].isHighSurrogate() ? 2 : 1;
        bytes -= GbkLength(text.mid(end, units));
        if (bytes < 0) break;
        end += units;
    }
    return text.left(end);
}

}  // namespace vexa
