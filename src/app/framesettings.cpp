// SPDX-License-Identifier: MIT
// The main window's placement and the visibility of its bars, kept between
// runs, and where a window opens before any placement has been kept.
#include "app/fixedtoolbar.h"
#include "app/mainframe.h"

#include <QSettings>
#include <QStatusBar>

namespace {

// A new window, before any placement has been kept, covers this share of its
// screen's available area (less the panels) in each direction, centred on it.
constexpr double kFirstStartShare = 0.8;

const QString kGeometryKey = QStringLiteral("MainFrame/Geometry");
const QString kToolBarKey = QStringLiteral("MainFrame/ToolBar");
const QString kStatusBarKey = QStringLiteral("MainFrame/StatusBar");

} // namespace

QRect MainFrame::firstStartGeometry(const QRect &available)
{
    const QSize size(qRound(available.width() * kFirstStartShare),
        qRound(available.height() * kFirstStartShare));
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(available.center());
    return placed;
}

void MainFrame::loadFrameSettings()
{
    QSettings settings;
    const QByteArray geometry = settings.value(kGeometryKey).toByteArray();
    if (!geometry.isEmpty())
        restoreGeometry(geometry);
    if (m_toolBar)
        m_toolBar->setVisible(settings.value(kToolBarKey, true).toBool());
    if (m_statusBar)
        m_statusBar->setVisible(settings.value(kStatusBarKey, true).toBool());
    updateActions();
}

void MainFrame::saveFrameSettings() const
{
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    if (m_toolBar)
        settings.setValue(kToolBarKey, !m_toolBar->isHidden());
    if (m_statusBar)
        settings.setValue(kStatusBarKey, !m_statusBar->isHidden());
}
