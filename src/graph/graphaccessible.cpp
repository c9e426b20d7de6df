// SPDX-License-Identifier: MIT
#include "graph/graphaccessible.h"

#include "graph/chartitemaccessible.h"
#include "graph/graphdescription.h"
#include "graph/graphview.h"
#include "graph/handleaccessible.h"
#include "graph/handledrag.h"
#include "graph/pointstableaccessible.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <utility>

namespace {

// What the screen reader is told waits this long after the last key, drag or
// screen change, so that a held key or a quick run of presses is spoken once,
// at its end, instead of queueing one stale utterance per step.
constexpr int kSpeechDelayMs = 150;

// The graph pane: a chart whose children are its child widgets (the axis
// edit boxes) and, after them, the "Points" table, the three handles while
// the screen has a line to move, and the notice of a new screen.
//
// What is spoken. The description changes with every drag step, but the
// screen reader does not read a description change (the bridge hands it
// the object instead of the new text; so it does with a name change). It
// does speak an item that takes the focus inside the focused pane, and a
// notification that shows. So the handle the keys move takes
// the focus when chosen and again after each move, named by where it is, the
// slope, the points on each side and the residual, and a new screen shows the
// notice. All of it waits kSpeechDelayMs for the keys to rest.
class GraphAccessible : public QAccessibleWidget
{
public:
    explicit GraphAccessible(GraphView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    {
    }

    // What is to be spoken once the keys rest.
    enum class Speech { None, Handle, Screen };

    void schedule(Speech speech, const QString &screenText = QString())
    {
        if (speech == Speech::Screen) {
            m_pending = Speech::Screen;
            m_pendingScreen = screenText;
        } else if (m_pending != Speech::Screen) {
            m_pending = speech;
        }
        timer()->start(kSpeechDelayMs);
    }

    void speak()
    {
        const Speech speech = std::exchange(m_pending, Speech::None);
        GraphView *view = View();
        if (speech == Speech::Screen) {
            // A screen reached from a dialog (the message of a passed check)
            // is told once the window has the keyboard again: before that the
            // screen reader is still busy with the dialog and its closing.
            if (!view->isActiveWindow()) {
                m_pending = Speech::Screen;
                return;
            }
            QAccessibleInterface *notice = this->notice();
            setScreenNoticeText(notice, m_pendingScreen);
            QAccessibleEvent event(notice, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
            return;
        }
        if (speech != Speech::Handle || !showsLineHandles(view->document()) || !view->hasFocus())
            return;
        // Each announcement is a handle item taking the focus: the screen
        // reader reads an item that takes the focus whole, but neither a name
        // nor a description change of the item it is on (the bridge sends it
        // the object instead of the new text). So every handle has two items
        // that take turns: the one spoken is never the one already focused.
        const int handle = view->chosenHandle();
        m_handles.passTurn(handle);
        QAccessibleInterface *item = this->handle(handle);
        if (!item)
            return;
        m_focusedHandle = handle;
        QAccessibleEvent event(view, QAccessible::Focus);
        event.setChild(indexOfChild(item));
        QAccessible::updateAccessibility(&event);
    }

    GraphView *View() const { return static_cast<GraphView *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty() || (t != QAccessible::Name && t != QAccessible::Description))
            return own;
        return t == QAccessible::Name ? graphAccessibleName(View()->document())
                                      : graphAccessibleDescription(View()->document());
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + 1 + handleChildren() + 1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        if (index == widgets)
            return table();
        const int handles = handleChildren();
        if (index - widgets - 1 < handles)
            return handle(kHandlesAlongTheLine[index - widgets - 1]);
        if (index == widgets + 1 + handles)
            return notice();
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (!iface)
            return -1;
        if (m_tableId && iface == QAccessible::accessibleInterface(m_tableId))
            return widgets;
        const int handles = handleChildren();
        const int place = m_handles.placeOf(iface, handles);
        if (place >= 0)
            return widgets + 1 + place;
        if (m_noticeId && iface == QAccessible::accessibleInterface(m_noticeId))
            return widgets + 1 + handles;
        return QAccessibleWidget::indexOfChild(iface);
    }
    QAccessibleInterface *focusChild() const override
    {
        if (m_focusedHandle >= 0 && View()->hasFocus() && showsLineHandles(View()->document()))
            return handle(View()->chosenHandle());
        return QAccessibleWidget::focusChild();
    }

    // The focus moved in the application. Away from the pane, no handle item
    // has it until the next one is spoken; back in the pane's window, a new
    // screen that waited for it is told.
    void focusChanged()
    {
        if (!View()->hasFocus())
            m_focusedHandle = -1;
        if (m_pending == Speech::Screen && View()->isActiveWindow())
            timer()->start(kSpeechDelayMs);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (QAccessibleInterface *widgetChild = QAccessibleWidget::childAt(x, y))
            return widgetChild;
        QAccessibleInterface *table = this->table();
        return table && table->rect().contains(x, y) ? table : nullptr;
    }

private:
    int handleChildren() const { return showsLineHandles(View()->document()) ? kHandleCount : 0; }

    // The item of a handle (0 start, 1 end, 2 middle) whose turn it is, made
    // on the first request.
    QAccessibleInterface *handle(int handle) const
    {
        if (handle < 0 || handle >= kHandleCount)
            return nullptr;
        QAccessible::Id &id = m_handles.current(handle);
        if (id)
            if (QAccessibleInterface *item = QAccessible::accessibleInterface(id))
                return item;
        id = QAccessible::registerAccessibleInterface(newHandleAccessible(View(), handle));
        ids()->push_back(id);
        return QAccessible::accessibleInterface(id);
    }

    QAccessibleInterface *notice() const
    {
        if (m_noticeId)
            if (QAccessibleInterface *notice = QAccessible::accessibleInterface(m_noticeId))
                return notice;
        m_noticeId = QAccessible::registerAccessibleInterface(newScreenNoticeAccessible(View()));
        ids()->push_back(m_noticeId);
        return QAccessible::accessibleInterface(m_noticeId);
    }

    // The speech timer, made on the first request, with the view.
    QTimer *timer()
    {
        if (!m_timer) {
            m_timer = new QTimer(View());
            m_timer->setSingleShot(true);
            GraphView *view = View();
            QObject::connect(m_timer, &QTimer::timeout, view, [view] {
                if (auto *pane
                    = dynamic_cast<GraphAccessible *>(QAccessible::queryAccessibleInterface(view)))
                    pane->speak();
            });
            QObject::connect(qApp, &QApplication::focusChanged, m_timer, [view] {
                if (auto *pane
                    = dynamic_cast<GraphAccessible *>(QAccessible::queryAccessibleInterface(view)))
                    pane->focusChanged();
            });
        }
        return m_timer;
    }

    // The ids of the interfaces without an object of their own that belong
    // to this pane (the table, its cells, the handles, the notice): deleted
    // with the view, the cells before the table they point to.
    std::shared_ptr<AccessibleIdList> ids() const
    {
        if (!m_ids) {
            m_ids = std::make_shared<AccessibleIdList>();
            auto ids = m_ids;
            QObject::connect(View(), &QObject::destroyed, [ids] {
                for (auto id = ids->rbegin(); id != ids->rend(); ++id)
                    if (QAccessible::accessibleInterface(*id))
                        QAccessible::deleteAccessibleInterface(*id);
                ids->clear();
            });
        }
        return m_ids;
    }

    // The "Points" table, made on the first request. Its interface and those
    // of its cells are deleted with the view.
    QAccessibleInterface *table() const
    {
        if (m_tableId)
            if (QAccessibleInterface *table = QAccessible::accessibleInterface(m_tableId))
                return table;
        QAccessibleInterface *table = newPointsTableAccessible(View(), ids());
        m_tableId = QAccessible::registerAccessibleInterface(table);
        ids()->push_back(m_tableId);
        return table;
    }

    mutable QAccessible::Id m_tableId = 0;
    // Two items per handle, and which of them is the handle's child now.
    mutable HandleTwins m_handles;
    mutable QAccessible::Id m_noticeId = 0;
    mutable std::shared_ptr<AccessibleIdList> m_ids;
    QPointer<QTimer> m_timer;
    Speech m_pending = Speech::None;
    QString m_pendingScreen;
    int m_focusedHandle = -1;
};

QAccessibleInterface *graphAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("GraphView") && object && object->isWidgetType())
        return new GraphAccessible(static_cast<GraphView *>(object));
    return nullptr;
}

} // namespace

void installGraphAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(graphAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void notifyGraphAccessibility(GraphView &view)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    if (!iface)
        return;
    const QString name = iface->text(QAccessible::Name);
    if (name != view.m_spokenName) {
        view.m_spokenName = name;
        QAccessibleEvent event(&view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const QString description = iface->text(QAccessible::Description);
    if (description != view.m_spokenDescription) {
        view.m_spokenDescription = description;
        QAccessibleEvent event(&view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void announceChosenHandle(GraphView &view)
{
    if (!QAccessible::isActive())
        return;
    if (auto *pane = dynamic_cast<GraphAccessible *>(QAccessible::queryAccessibleInterface(&view)))
        pane->schedule(GraphAccessible::Speech::Handle);
}

void announceScreen(GraphView &view)
{
    if (!QAccessible::isActive())
        return;
    // The screen's text as the text pane shows it (the screen files break
    // lines with CR LF).
    const PlotwiseDoc *doc = view.document();
    QString screenText;
    if (doc && isScreen(doc->currentScreen()))
        screenText = doc->screens()[std::size_t(doc->currentScreen())].m_text;
    screenText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto *pane = dynamic_cast<GraphAccessible *>(QAccessible::queryAccessibleInterface(&view)))
        pane->schedule(
            GraphAccessible::Speech::Screen, screenAnnouncement(view.document(), screenText));
}
