#pragma once

#include <cstdint>

class QWidget;

namespace vexa {
class IBizObjectRegistry;
}

// What a business module exports. Texts are zero-terminated GBK; lines are separated by a carriage return.
#pragma GCC visibility push(default)
extern "C" {

/// Always null: the module has no modal forms for the host.
QWidget* BizGetModalForm(void*, void*);

/// Always -1: the module has no flows.
std::int32_t BizExecFlow(void*, void*);

/// The menu, a line "M<menu id>=<module>.<entry name>(Tag=)" for each item. Valid until the next call.
const char* BizGetLayout(void*);

/// A line "<entry name>=<caption>" for each window.
const char* BizGetAllEntry();

/// "<module>=<caption>".
const char* BizGetCategory();

/// Creates the window of that entry, which implements vexa::IBizForm and belongs to `owner`; null for an unknown name.
QWidget* BizEntry(const char* entryName, QWidget* owner);

/// Ends what one BizInit began.
void BizUninit();

/// Counted start. The first call registers `resourceModule`, an .rcc file whose entries replace the module's own.
void BizInit(void*, const char* resourceModule, vexa::IBizObjectRegistry* host, void*);

/// Names the tool that the module was built with. `toolName` holds 32 characters and the terminating zero.
void BizGetDevInfo(char* toolName, std::uint32_t* version, std::uint32_t* build);
}
#pragma GCC visibility pop
