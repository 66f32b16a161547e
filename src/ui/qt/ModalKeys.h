#pragma once
// A key pressed while a modal box showed belongs to that box: when the press closed it
// (Enter on its default button), the key's release and auto-repeat would otherwise reach
// the control behind it, which takes them as a keystroke of its own (a grid commits its
// cell again and raises the same box). Installed on the application, for every window.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <map>

namespace ui::qt {

class ModalKeys final : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // Key code -> the modal window that took its press.
    std::map<int, QPointer<QWidget>> held_;
};

} // namespace ui::qt
