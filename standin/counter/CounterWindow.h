#pragma once

#include <QMainWindow>
#include <QTabWidget>

#include "counter/BizModule.h"
#include "counter/LayoutForm.h"
#include "counter/NoticePopup.h"
#include "counter/Registry.h"

namespace vexa {

/// The counter's main window: a menu, and a tab for each open business window.
class TCounterWindow : public QMainWindow {
    Q_OBJECT

public:
    TCounterWindow(TRegistry& registry, const QString& category, std::vector<TMenuItem> menu);
    ~TCounterWindow() override;

    /// Opens the window of that menu id, or activates it when it is open; null when that fails.
    TLayoutForm* Open(int menuId);

protected:
    /// Waits for every window that is in the middle of something.
    void closeEvent(QCloseEvent* event) override;

private:
    TLayoutForm* CreateLayout(const TMenuItem& item);
    TLayoutForm* LayoutAt(int index) const { return qobject_cast<TLayoutForm*>(tabs_->widget(index)); }
    void RemoveLayout(TLayoutForm& layout);

    TRegistry& registry_;
    std::vector<TMenuItem> menu_;
    QTabWidget* tabs_;
    TNoticePopup* popup_;
    bool closeWanted_ = false;
};

}  // namespace vexa
