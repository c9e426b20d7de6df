// SPDX-License-Identifier: MIT
#include "graph/owndataaccessible.h"

#include "exercise/graphaxes.h"
#include "exercise/measurementtext.h"
#include "graph/chartitemaccessible.h"
#include "graph/graphdescription.h"
#include "graph/handledrag.h"
#include "graph/owndataview.h"
#include "platform/format.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// What the screen reader is told waits this long after the last key or
// drag, so that a held key is spoken once, where it ends.
constexpr int kSpeechDelayMs = 150;
// The most decimals a tick value is written with.
constexpr int kMostTickDecimals = 6;

// The decimals that write every tick of an axis from `min` in steps of
// `step` exactly (at most kMostTickDecimals).
int TickDecimals(double min, double step)
{
    for (int decimals = 0; decimals < kMostTickDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const auto whole = [scale](double v) {
            const double scaled = v * scale;
            return std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::abs(scaled));
        };
        if (whole(min) && whole(step))
            return decimals;
    }
    return kMostTickDecimals;
}

// A value of an axis, with one decimal more than its ticks, and the axis's
// unit.
QString SpokenValue(double value, double min, double range, int divisions, const QString &label)
{
    const double step = divisions > 0 ? range / divisions : range;
    const int decimals = TickDecimals(min, step) + 1;
    QString text = platform::FormatDecimals(value, decimals);
    QString quantity;
    QString unit;
    SplitHeading(label.trimmed(), &quantity, &unit);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString UnitOf(const QString &label)
{
    QString quantity;
    QString unit;
    SplitHeading(label.trimmed(), &quantity, &unit);
    return unit;
}

// The slope's unit: the vertical unit over the horizontal one.
QString SlopeUnit(const CGraphAxes &axes)
{
    const QString up = UnitOf(axes.m_yLabel);
    const QString across = UnitOf(axes.m_xLabel);
    if (up.isEmpty() && across.isEmpty())
        return QString();
    if (across.isEmpty())
        return up;
    return (up.isEmpty() ? QStringLiteral("1") : up) + u'/' + across;
}

QPointF HandlePoint(const QLineF &line, int handle)
{
    if (handle == kEndHandle)
        return line.p2();
    if (handle == kMiddleHandle)
        return line.center();
    return line.p1();
}

class COwnDataAccessible;

COwnDataAccessible *PaneOf(COwnDataView *view);

// A handle of the student's line: a slider whose value is the vertical
// value where the handle lies, within the vertical axis's range.
class COwnHandleAccessible : public CChartHandleAccessible<COwnDataView>,
                             public QAccessibleValueInterface
{
public:
    using CChartHandleAccessible::CChartHandleAccessible;

    bool isValid() const override { return m_view && m_view->ShowsHandles(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return OwnHandleAnnouncement(
            m_view->Axes(), *m_view->StudentLine(), m_nHandle, m_view->FiguresText());
    }
    QRect rect() const override
    {
        if (!IsCurrent())
            return QRect();
        return HitSquare(m_view->HandleDevicePixel(m_nHandle), m_view->PictureRatio());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                   : nullptr;
    }

    QVariant currentValue() const override
    {
        if (!isValid())
            return QVariant();
        return HandlePoint(*m_view->StudentLine(), m_nHandle).y();
    }
    // The handle moves by the keys and the mouse only.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override
    {
        return m_view ? m_view->Axes().m_yMin + m_view->Axes().m_yRange : QVariant();
    }
    QVariant minimumValue() const override { return m_view ? m_view->Axes().m_yMin : QVariant(); }
    QVariant minimumStepSize() const override { return QVariant(); }
};

// The pane: a chart whose children are its child widgets, then the three
// handles while the line is shown, then the notice.
class COwnDataAccessible : public QAccessibleWidget
{
public:
    explicit COwnDataAccessible(COwnDataView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    {
    }

    COwnDataView *View() const { return static_cast<COwnDataView *>(widget()); }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + HandleChildren() + 1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int handles = HandleChildren();
        if (index - widgets < handles)
            return Handle(kHandlesAlongTheLine[index - widgets]);
        if (index == widgets + handles)
            return Notice();
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        if (!iface)
            return -1;
        const int widgets = QAccessibleWidget::childCount();
        const int handles = HandleChildren();
        const int place = m_handles.PlaceOf(iface, handles);
        if (place >= 0)
            return widgets + place;
        if (m_noticeId && iface == QAccessible::accessibleInterface(m_noticeId))
            return widgets + handles;
        return QAccessibleWidget::indexOfChild(iface);
    }
    QAccessibleInterface *focusChild() const override
    {
        if (m_nFocusedHandle >= 0 && View()->hasFocus() && View()->ShowsHandles())
            return Handle(View()->ChosenHandle());
        return QAccessibleWidget::focusChild();
    }

    void ScheduleHandle()
    {
        m_bHandlePending = true;
        Timer()->start(kSpeechDelayMs);
    }
    void ScheduleResult(const QString &text)
    {
        m_strPendingResult = text;
        Timer()->start(kSpeechDelayMs);
    }

    void Speak()
    {
        COwnDataView *view = View();
        if (!m_strPendingResult.isEmpty()) {
            // Told once the window has the keyboard again (a dialog may
            // still be closing).
            if (!view->isActiveWindow())
                return;
            QAccessibleInterface *notice = Notice();
            static_cast<CChartNoticeAccessible *>(notice)->SetText(
                std::exchange(m_strPendingResult, QString()));
            QAccessibleEvent event(notice, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
        if (!std::exchange(m_bHandlePending, false) || !view->ShowsHandles() || !view->hasFocus())
            return;
        // The item spoken is never the one already focused: the handle's
        // twin takes its turn.
        const int handle = view->ChosenHandle();
        m_handles.PassTurn(handle);
        QAccessibleInterface *item = Handle(handle);
        if (!item)
            return;
        m_nFocusedHandle = handle;
        QAccessibleEvent event(view, QAccessible::Focus);
        event.setChild(indexOfChild(item));
        QAccessible::updateAccessibility(&event);
    }

    void OnFocusChanged()
    {
        if (!View()->hasFocus())
            m_nFocusedHandle = -1;
        if (!m_strPendingResult.isEmpty() && View()->isActiveWindow())
            Timer()->start(kSpeechDelayMs);
    }

    QString NoticeText() const { return static_cast<CChartNoticeAccessible *>(Notice())->Text(); }

private:
    int HandleChildren() const { return View()->ShowsHandles() ? kHandleCount : 0; }

    QAccessibleInterface *Handle(int handle) const
    {
        if (handle < 0 || handle >= kHandleCount)
            return nullptr;
        QAccessible::Id &id = m_handles.Current(handle);
        if (id)
            if (QAccessibleInterface *item = QAccessible::accessibleInterface(id))
                return item;
        id = QAccessible::registerAccessibleInterface(new COwnHandleAccessible(View(), handle));
        Remember(id);
        return QAccessible::accessibleInterface(id);
    }

    QAccessibleInterface *Notice() const
    {
        if (m_noticeId)
            if (QAccessibleInterface *notice = QAccessible::accessibleInterface(m_noticeId))
                return notice;
        m_noticeId = QAccessible::registerAccessibleInterface(new CChartNoticeAccessible(View()));
        Remember(m_noticeId);
        return QAccessible::accessibleInterface(m_noticeId);
    }

    // The items without an object of their own go with the view.
    void Remember(QAccessible::Id id) const
    {
        QObject::connect(View(), &QObject::destroyed, [id] {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        });
    }

    QTimer *Timer()
    {
        if (!m_timer) {
            COwnDataView *view = View();
            m_timer = new QTimer(view);
            m_timer->setSingleShot(true);
            QObject::connect(m_timer, &QTimer::timeout, view, [view] {
                if (COwnDataAccessible *pane = PaneOf(view))
                    pane->Speak();
            });
            QObject::connect(qApp, &QApplication::focusChanged, m_timer, [view] {
                if (COwnDataAccessible *pane = PaneOf(view))
                    pane->OnFocusChanged();
            });
        }
        return m_timer;
    }

    mutable CHandleTwins m_handles;
    mutable QAccessible::Id m_noticeId = 0;
    QPointer<QTimer> m_timer;
    bool m_bHandlePending = false;
    QString m_strPendingResult;
    int m_nFocusedHandle = -1;
};

COwnDataAccessible *PaneOf(COwnDataView *view)
{
    return dynamic_cast<COwnDataAccessible *>(QAccessible::queryAccessibleInterface(view));
}

QAccessibleInterface *OwnDataAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("COwnDataView") && object && object->isWidgetType())
        return new COwnDataAccessible(static_cast<COwnDataView *>(object));
    return nullptr;
}

} // namespace

void InstallOwnDataAccessibility(COwnDataView &view)
{
    static const bool installed = [] {
        QAccessible::installFactory(OwnDataAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt asks for a widget's interface as soon as it has a parent, while
    // the object is still a plain QWidget; that one is kept for the
    // object's life unless taken away.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    if (iface && !dynamic_cast<COwnDataAccessible *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QString OwnHandleAnnouncement(
    const CGraphAxes &axes, const QLineF &line, int handle, const QString &figures)
{
    if (handle < 0 || handle >= kHandleCount)
        return QString();
    const QPointF at = HandlePoint(line, handle);
    const double dx = line.x2() - line.x1();
    QString slope;
    if (dx != 0.0) {
        slope = SpokenFigure((line.y2() - line.y1()) / dx);
        const QString unit = SlopeUnit(axes);
        if (!unit.isEmpty())
            slope += u' ' + unit;
    }
    QStringList parts;
    parts << HandlePlaceText(handle,
        SpokenValue(at.x(), axes.m_xMin, axes.m_xRange, axes.m_xDivisions, axes.m_xLabel),
        SpokenValue(at.y(), axes.m_yMin, axes.m_yRange, axes.m_yDivisions, axes.m_yLabel), slope);
    if (!figures.isEmpty())
        parts << figures;
    return parts.join(u' ');
}

void AnnounceOwnHandle(COwnDataView &view)
{
    if (!QAccessible::isActive())
        return;
    if (COwnDataAccessible *pane = PaneOf(&view))
        pane->ScheduleHandle();
}

void AnnounceOwnResult(COwnDataView &view, const QString &text)
{
    if (!QAccessible::isActive() || text.trimmed().isEmpty())
        return;
    if (COwnDataAccessible *pane = PaneOf(&view))
        pane->ScheduleResult(text.simplified());
}

QString OwnResultNotice(COwnDataView &view)
{
    COwnDataAccessible *pane = PaneOf(&view);
    return pane ? pane->NoticeText() : QString();
}
