/*
 * Offers a host five forms by name. The table kEntries feeds the entry list, the menu layout and
 * the lookup in BizEntry, so a new form goes there and, to appear in the layout, into kMenuOrder.
 * Texts leave in GBK from static storage, so their pointers outlast the call. BizInit and
 * BizUninit count in pairs, and the last BizUninit frees the resource module.
 */
#include <QStringList>

#include <algorithm>
#include <array>

#include "entry/HiddenPreview.h"
#include "frame/Resources.h"
#include "host/Exports.h"
#include "platform/Gbk.h"
#include "windows/applications/ApplyWithdraw.h"
#include "windows/applications/BidApply.h"
#include "windows/applications/NegoApply.h"
#include "windows/compacts/VexaApplyPostpone.h"
#include "windows/compacts/VexaApplyReturn.h"

namespace vexa {
namespace {

struct TEntry {
    const char* Name;
    const char* Caption;
    int MenuId;
    QWidget* (*Create)(QWidget* owner);
};

template <class Form>
QWidget* Create(QWidget* owner) {
    return new Form(owner);
}

constexpr TEntry kEntries[] = {
    {"frmVexaBidApply", "Lumadex竞价申请", 850302, Create<TfrmVexaBidApply>},
    {"frmVexaNegoApply", "Lumadex议价申请", 850301, Create<TfrmVexaNegoApply>},
    {"frmVexaApplyWithdraw", "Lumadex申请撤销", 850303, Create<TfrmVexaApplyWithdraw>},
    {"frmVexaApplyReturn", "Lumadex归还申请", 850304, Create<TfrmVexaApplyReturn>},
    {"frmVexaApplyPostpone", "Lumadex展期申请", 850305, Create<TfrmVexaApplyPostpone>},
};

// Each id needs an entry in kEntries, because LayoutText dereferences what it finds.
constexpr int kMenuOrder[] = {850301, 850303, 850302, 850304, 850305};

QByteArray EntryText() {
    QStringList lines;
    for (const TEntry& entry : kEntries) lines << QString("%1=%2").arg(entry.Name, entry.Caption);
    return ToGbk(lines.join('\r'));
}

QByteArray LayoutText() {
    QStringList lines;
    for (const int menuId : kMenuOrder) {
        const TEntry& entry = *std::ranges::find(kEntries, menuId, &TEntry::MenuId);
        // The first line reads "M850301=c_vexaapply.frmVexaNegoApply(Tag=)".
        lines << QString("M%1=c_vexaapply.%2(Tag=)").arg(menuId).arg(entry.Name);
    }
    return ToGbk(lines.join('\r'));
}

int loadCount = 0;

}  // namespace
}  // namespace vexa

using namespace vexa;

QWidget* BizGetModalForm(void*, void*) {
    return nullptr;
}

std::int32_t BizExecFlow(void*, void*) {
    return -1;
}

const char* BizGetLayout(void*) {
    static std::array<char, 2048> buffer;
    // The zeros end the text, which must therefore stay below 2048 bytes. Each call rewrites the
    // same buffer.
    buffer.fill(0);
    std::ranges::copy(LayoutText(), buffer.begin());
    return buffer.data();
}

const char* BizGetAllEntry() {
    static const QByteArray text = EntryText();
    return text.constData();
}

const char* BizGetCategory() {
    static const QByteArray text = ToGbk("c_vexaapply=Lumadex申请管理");
    return text.constData();
}

QWidget* BizEntry(const char* entryName, QWidget* owner) {
    // Stays null when no entry has that name.
    QWidget* window = nullptr;
    for (const TEntry& entry : kEntries) {
        if (qstrcmp(entryName, entry.Name) == 0) RunHandler(owner, [&] { window = entry.Create(owner); });
    }
    return window;
}

void BizUninit() {
    // The test for a positive count keeps a surplus call from driving it below zero.
    if (loadCount > 0 && --loadCount == 0) FreeResourceModule();
}

void BizInit(void*, const char* resourceModule, IBizObjectRegistry*, void*) {
    if (loadCount++ == 0) LoadResourceModule(FromGbk(resourceModule));
    // Runs at each call, not just the first, since an earlier attempt may have come before the
    // QApplication existed.
    CreateHiddenPreview();
}

// The caller's toolName needs room for 12 bytes, the terminator included. The shift binds before
// the "or", so build is 393216 + 240 = 393456.
void BizGetDevInfo(char* toolName, std::uint32_t* version, std::uint32_t* build) {
    qstrcpy(toolName, "C++20, Qt 6");
    *version = 6U << 16;
    *build = 6U << 16 | 240;
}
