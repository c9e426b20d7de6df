// SPDX-License-Identifier: MIT
#include "app/fixedtoolbar.h"

#include "app/commands.h"

#include <QAction>
#include <QActionEvent>
#include <QHelpEvent>
#include <QIcon>
#include <QPixmap>
#include <QToolTip>

namespace {
constexpr int kImageSize = 16;
constexpr int kImageCount = 10;
} // namespace

FixedToolBar::FixedToolBar(QWidget *parent)
    : QToolBar(parent)
{
    setIconSize(QSize(kImageSize, kImageSize));
}

QString FixedToolBar::toolTipText(Command command)
{
    QString text = toolTipPrompt(command);
    const QString key = keyName(acceleratorKey(command));
    if (!key.isEmpty())
        text += QStringLiteral(" (") + key + u')';
    return text;
}

QIcon FixedToolBar::buttonImage(int position)
{
    QIcon icon;
    if (position < 0 || position >= kImageCount)
        return icon;
    // The strip holds the ten images side by side; the double-size strip
    // serves screens with a device pixel ratio of 2.
    const QPixmap strip(QStringLiteral(":/plotwise/toolbar.png"));
    if (!strip.isNull())
        icon.addPixmap(strip.copy(position * kImageSize, 0, kImageSize, kImageSize));
    const QPixmap large(QStringLiteral(":/plotwise/toolbar@2x.png"));
    if (!large.isNull()) {
        QPixmap image = large.copy(position * 2 * kImageSize, 0, 2 * kImageSize, 2 * kImageSize);
        image.setDevicePixelRatio(2.0);
        icon.addPixmap(image);
    }
    return icon;
}

void FixedToolBar::actionEvent(QActionEvent *event)
{
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded) {
        if (QWidget *button = widgetForAction(event->action()))
            button->installEventFilter(this);
    }
}

bool FixedToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *button = qobject_cast<QWidget *>(watched);
        for (QAction *action : actions()) {
            if (button && widgetForAction(action) == button && !action->isSeparator()) {
                const auto *help = static_cast<QHelpEvent *>(event);
                QToolTip::showText(help->globalPos(),
                    toolTipText(static_cast<Command>(action->data().toInt())), button);
                return true;
            }
        }
    }
    return QToolBar::eventFilter(watched, event);
}
