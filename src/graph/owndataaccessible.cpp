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
int tickDecimals(double min, double step)
{
    // Tries 0 to 5 decimals and takes the first that makes both the start and the step whole. For
    // min 0 and step 0.25 the step scales to 0.25, then 2.5, then 25, so the answer is 2.
    for (int decimals = 0; decimals < kMostTickDecimals; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        const auto whole = [scale](double v) {
            const double scaled = v * scale;
            // The tolerance grows with the number, because scaling leaves binary rounding noise:
            // 0.29 times 100 comes out slightly below 29 and must still count as whole.
            return std::abs(scaled - std::round(scaled)) <= 1e-6 * std::max(1.0, std::abs(scaled));
        };
        if (whole(min) && whole(step))
            return decimals;
    }
    return kMostTickDecimals;
}

// A value of an axis, with one decimal more than its ticks, and the axis's
// unit.
QString spokenValue(double value, double min, double range, int divisions, const QString &label)
{
    // An axis without divisions counts as one step over its whole range, which also avoids
    // dividing by zero.
    const double step = divisions > 0 ? range / divisions : range;
    // With min 0, range 10 and 5 divisions the step is 2, which needs no decimals, so a value is
    // written with one, as in 8.6.
    const int decimals = tickDecimals(min, step) + 1;
    QString text = platform::formatDecimals(value, decimals);
    QString quantity;
    QString unit;
    splitHeading(label.trimmed(), &quantity, &unit);
    if (!unit.isEmpty())
        text += u' ' + unit;
    return text;
}

QString unitOf(const QString &label)
{
    QString quantity;
    QString unit;
    splitHeading(label.trimmed(), &quantity, &unit);
    return unit;
}

// The slope's unit: the vertical unit over the horizontal one.
QString slopeUnit(const GraphAxes &axes)
{
    const QString up = unitOf(axes.m_yLabel);
    const QString across = unitOf(axes.m_xLabel);
    if (up.isEmpty() && across.isEmpty())
        return QString();
    if (across.isEmpty())
        return up;
    // A missing vertical unit becomes "1" so that the fraction still reads: "V" over "mA" gives
    // "V/mA", nothing over "s" gives "1/s". A missing horizontal unit has already left just the
    // vertical one.
    return (up.isEmpty() ? QStringLiteral("1") : up) + u'/' + across;
}

// Any number other than the end and middle handles gives the start point, so callers check the
// range of `handle` first.
QPointF handlePoint(const QLineF &line, int handle)
{
    if (handle == kEndHandle)
        return line.p2();
    if (handle == kMiddleHandle)
        return line.center();
    return line.p1();
}

class OwnDataAccessible;

// Declared ahead of the class because the timer's lambdas inside it look the pane up through this
// function.
OwnDataAccessible *paneOf(OwnDataView *view);

// A handle of the student's line: a slider whose value is the vertical
// value where the handle lies, within the vertical axis's range.
class OwnHandleAccessible : public ChartHandleAccessible<OwnDataView>,
                            public QAccessibleValueInterface
{
public:
    using ChartHandleAccessible::ChartHandleAccessible;

    // The methods below that dereference studentLine() check this first: with the view gone or the
    // handles hidden there is no line to read.
    bool isValid() const override { return m_view && m_view->showsHandles(); }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return QString();
        return ownHandleAnnouncement(
            m_view->axes(), *m_view->studentLine(), m_handle, m_view->figuresText());
    }
    QRect rect() const override
    {
        if (!isCurrent())
            return QRect();
        return hitSquare(m_view->handleDevicePixel(m_handle), m_view->pictureRatio());
    }
    // Qt finds the slider's value only through this cast. The static_cast matters: the value
    // interface is a second base class, at another address than the object's first base.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface *>(this)
                                                   : nullptr;
    }

    QVariant currentValue() const override
    {
        if (!isValid())
            return QVariant();
        return handlePoint(*m_view->studentLine(), m_handle).y();
    }
    // The handle moves by the keys and the mouse only.
    void setCurrentValue(const QVariant &) override { }
    QVariant maximumValue() const override
    {
        // The upper end is the axis's start plus its range, so an axis from 20 with a range of 80
        // reports 100.
        return m_view ? m_view->axes().m_yMin + m_view->axes().m_yRange : QVariant();
    }
    QVariant minimumValue() const override { return m_view ? m_view->axes().m_yMin : QVariant(); }
    // An empty value: no fixed step is reported for the handle.
    QVariant minimumStepSize() const override { return QVariant(); }
};

// The pane: a chart whose children are its child widgets, then the three
// handles while the line is shown, then the notice.
class OwnDataAccessible : public QAccessibleWidget
{
public:
    explicit OwnDataAccessible(OwnDataView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    {
    }

    OwnDataView *View() const { return static_cast<OwnDataView *>(widget()); }

    // childCount, child and indexOfChild must agree on one order: child widgets, handles, notice.
    // The added 1 is the notice, which counts even before it has any text. With 20 child widgets
    // and three handles the notice is child 23; with the line hidden it is child 20.
    int childCount() const override
    {
        return QAccessibleWidget::childCount() + handleChildren() + 1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int handles = handleChildren();
        // The place along the line is not the handle's number: the middle handle is number 2 but
        // lies between start and end, so the table translates.
        if (index - widgets < handles)
            return handle(kHandlesAlongTheLine[index - widgets]);
        if (index == widgets + handles)
            return notice();
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        if (!iface)
            return -1;
        const int widgets = QAccessibleWidget::childCount();
        const int handles = handleChildren();
        // Handles and notice are looked up first, since they are no widgets that the base class
        // could find. The notice is compared by its stored id, so that asking for an index never
        // creates one.
        const int place = m_handles.placeOf(iface, handles);
        if (place >= 0)
            return widgets + place;
        if (m_noticeId && iface == QAccessible::accessibleInterface(m_noticeId))
            return widgets + handles;
        return QAccessibleWidget::indexOfChild(iface);
    }
    QAccessibleInterface *focusChild() const override
    {
        // A handle counts as focused only after speak() has announced one and while the view keeps
        // the focus. The answer is the handle chosen now, which may already differ from the one
        // last spoken while the timer runs.
        if (m_focusedHandle >= 0 && View()->hasFocus() && View()->showsHandles())
            return handle(View()->chosenHandle());
        return QAccessibleWidget::focusChild();
    }

    // Starting the timer again cancels the wait in progress: calls at 0, 100 and 200 ms lead to a
    // single speak() at about 350 ms.
    void scheduleHandle()
    {
        m_handlePending = true;
        timer()->start(kSpeechDelayMs);
    }
    // A newer result replaces one still waiting. The timer is shared with the handles, so both may
    // be told in one speak(), the result first.
    void scheduleResult(const QString &text)
    {
        m_pendingResult = text;
        timer()->start(kSpeechDelayMs);
    }

    // Runs when the timer fires. Returning early for an inactive window leaves the result and any
    // waiting handle in place; focusChanged() starts the timer again once the window is active.
    void speak()
    {
        OwnDataView *view = View();
        if (!m_pendingResult.isEmpty()) {
            // Told once the window has the keyboard again (a dialog may
            // still be closing).
            if (!view->isActiveWindow())
                return;
            QAccessibleInterface *notice = this->notice();
            // The text is set before the event goes out, so that a reader answering the event
            // finds the new text. Emptying m_pendingResult in the same step keeps the result from
            // being told twice.
            static_cast<ChartNoticeAccessible *>(notice)->setText(
                std::exchange(m_pendingResult, QString()));
            QAccessibleEvent event(notice, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
        }
        // The flag is cleared before the other conditions are tested, so a handle that cannot be
        // spoken now is dropped and does not turn up later, when the focus returns.
        if (!std::exchange(m_handlePending, false) || !view->showsHandles() || !view->hasFocus())
            return;
        // The item spoken is never the one already focused: the handle's
        // twin takes its turn.
        const int handle = view->chosenHandle();
        // The turn passes before the item is fetched, because handle() returns whichever twin is
        // current.
        m_handles.passTurn(handle);
        QAccessibleInterface *item = this->handle(handle);
        if (!item)
            return;
        // Set before the event is sent, so that focusChild() already names the handle if it is
        // asked during delivery.
        m_focusedHandle = handle;
        QAccessibleEvent event(view, QAccessible::Focus);
        // The event belongs to the view and names the handle by its child index, which is why
        // indexOfChild() has to know the twin just fetched.
        event.setChild(indexOfChild(item));
        QAccessible::updateAccessibility(&event);
    }

    // Called at every focus change in the application, not just the view's. Losing the focus hands
    // focusChild() back to the base class, and a result held back by speak() gets its timer again
    // here.
    void focusChanged()
    {
        if (!View()->hasFocus())
            m_focusedHandle = -1;
        if (!m_pendingResult.isEmpty() && View()->isActiveWindow())
            timer()->start(kSpeechDelayMs);
    }

    QString noticeText() const { return static_cast<ChartNoticeAccessible *>(notice())->text(); }

private:
    int handleChildren() const { return View()->showsHandles() ? kHandleCount : 0; }

    QAccessibleInterface *handle(int handle) const
    {
        if (handle < 0 || handle >= kHandleCount)
            return nullptr;
        // A reference into the twins' store, so the id registered below is kept for the current
        // twin. A zero id, or one whose interface Qt no longer has, leads to a new item.
        QAccessible::Id &id = m_handles.current(handle);
        if (id)
            if (QAccessibleInterface *item = QAccessible::accessibleInterface(id))
                return item;
        id = QAccessible::registerAccessibleInterface(new OwnHandleAccessible(View(), handle));
        remember(id);
        return QAccessible::accessibleInterface(id);
    }

    QAccessibleInterface *notice() const
    {
        // Made on first request and then reused, so that the text set by speak() is the one
        // noticeText() reads back.
        if (m_noticeId)
            if (QAccessibleInterface *notice = QAccessible::accessibleInterface(m_noticeId))
                return notice;
        m_noticeId = QAccessible::registerAccessibleInterface(new ChartNoticeAccessible(View()));
        remember(m_noticeId);
        return QAccessible::accessibleInterface(m_noticeId);
    }

    // The items without an object of their own go with the view.
    void remember(QAccessible::Id id) const
    {
        // Registered interfaces live in Qt's cache until they are deleted by id. The lambda
        // captures the id alone, since this object may be gone when the view is destroyed, and it
        // checks that the interface still exists before deleting it.
        QObject::connect(View(), &QObject::destroyed, [id] {
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
        });
    }

    QTimer *timer()
    {
        // Made on first use as a child of the view, so it ends with the view. The lambdas hold the
        // view and look the pane up anew each time, so they do not rely on this object still
        // existing.
        if (!m_timer) {
            OwnDataView *view = View();
            m_timer = new QTimer(view);
            m_timer->setSingleShot(true);
            QObject::connect(m_timer, &QTimer::timeout, view, [view] {
                if (OwnDataAccessible *pane = paneOf(view))
                    pane->speak();
            });
            // The timer is the connection's context, so the connection ends with it and the lambda
            // never runs with a destroyed view.
            QObject::connect(qApp, &QApplication::focusChanged, m_timer, [view] {
                if (OwnDataAccessible *pane = paneOf(view))
                    pane->focusChanged();
            });
        }
        return m_timer;
    }

    // Mutable because the items are created on demand inside const queries such as child().
    mutable HandleTwins m_handles;
    mutable QAccessible::Id m_noticeId = 0;
    QPointer<QTimer> m_timer;
    bool m_handlePending = false;
    QString m_pendingResult;
    // The handle last announced, or -1 while none has been since the view lost the focus.
    int m_focusedHandle = -1;
};

OwnDataAccessible *paneOf(OwnDataView *view)
{
    // The query creates the interface if the view has none yet. The cast gives null when Qt holds
    // one of another kind, and callers have to allow for that.
    return dynamic_cast<OwnDataAccessible *>(QAccessible::queryAccessibleInterface(view));
}

QAccessibleInterface *ownDataAccessibleFactory(const QString &className, QObject *object)
{
    // A null answer lets Qt go on to its other factories and base classes.
    if (className == QLatin1String("OwnDataView") && object && object->isWidgetType())
        return new OwnDataAccessible(static_cast<OwnDataView *>(object));
    return nullptr;
}

} // namespace

void installOwnDataAccessibility(OwnDataView &view)
{
    // A static initialiser runs once, so several views share one installed factory. It comes
    // before the query below, which may already need the factory.
    static const bool installed = [] {
        QAccessible::installFactory(ownDataAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // Qt asks for a widget's interface as soon as it has a parent, while
    // the object is still a plain QWidget; that one is kept for the
    // object's life unless taken away.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    if (iface && !dynamic_cast<OwnDataAccessible *>(iface))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

QString ownHandleAnnouncement(
    const GraphAxes &axes, const QLineF &line, int handle, const QString &figures)
{
    if (handle < 0 || handle >= kHandleCount)
        return QString();
    const QPointF at = handlePoint(line, handle);
    const double dx = line.x2() - line.x1();
    QString slope;
    // A line with both ends at the same x has no slope, so the text stays empty. Otherwise a line
    // from (0, 0) to (10, 103) gives 10.3, followed by the unit if there is one.
    if (dx != 0.0) {
        slope = spokenFigure((line.y2() - line.y1()) / dx);
        const QString unit = slopeUnit(axes);
        if (!unit.isEmpty())
            slope += u' ' + unit;
    }
    QStringList parts;
    parts << handlePlaceText(handle,
        spokenValue(at.x(), axes.m_xMin, axes.m_xRange, axes.m_xDivisions, axes.m_xLabel),
        spokenValue(at.y(), axes.m_yMin, axes.m_yRange, axes.m_yDivisions, axes.m_yLabel), slope);
    if (!figures.isEmpty())
        parts << figures;
    return parts.join(u' ');
}

void announceOwnHandle(OwnDataView &view)
{
    // With no assistive technology listening, neither interface nor timer is created.
    if (!QAccessible::isActive())
        return;
    if (OwnDataAccessible *pane = paneOf(&view))
        pane->scheduleHandle();
}

void announceOwnResult(OwnDataView &view, const QString &text)
{
    if (!QAccessible::isActive() || text.trimmed().isEmpty())
        return;
    // Line breaks and runs of spaces become single spaces, so a result of several lines is told as
    // one text.
    if (OwnDataAccessible *pane = paneOf(&view))
        pane->scheduleResult(text.simplified());
}

QString ownResultNotice(OwnDataView &view)
{
    OwnDataAccessible *pane = paneOf(&view);
    return pane ? pane->noticeText() : QString();
}
