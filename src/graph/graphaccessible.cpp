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
class CGraphAccessible : public QAccessibleWidget
{
public:
    explicit CGraphAccessible(CGraphView *view)
        : QAccessibleWidget(view, QAccessible::Chart)
    {
    }

    // What is to be spoken once the keys rest.
    enum class Speech { None, Handle, Screen };

    void Schedule(Speech speech, const QString &screenText = QString())
    {
        if (speech == Speech::Screen) {
            m_pending = Speech::Screen;
            m_strPendingScreen = screenText;
        } else if (m_pending != Speech::Screen) {
            m_pending = speech;
        }
        Timer()->start(kSpeechDelayMs);
    }

    void Speak()
    {
        const Speech speech = std::exchange(m_pending, Speech::None);
        CGraphView *view = View();
        if (speech == Speech::Screen) {
            // A screen reached from a dialog (the message of a passed check)
            // is told once the window has the keyboard again: before that the
            // screen reader is still busy with the dialog and its closing.
            if (!view->isActiveWindow()) {
                m_pending = Speech::Screen;
                return;
            }
            QAccessibleInterface *notice = Notice();
            SetScreenNoticeText(notice, m_strPendingScreen);
            QAccessibleEvent event(notice, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&event);
            return;
        }
        if (speech != Speech::Handle || !ShowsLineHandles(view->GetDocument()) || !view->hasFocus())
            return;
        // Each announcement is a handle item taking the focus: the screen
        // reader reads an item that takes the focus whole, but neither a name
        // nor a description change of the item it is on (the bridge sends it
        // the object instead of the new text). So every handle has two items
        // that take turns: the one spoken is never the one already focused.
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

    CGraphView *View() const { return static_cast<CGraphView *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty() || (t != QAccessible::Name && t != QAccessible::Description))
            return own;
        return t == QAccessible::Name ? GraphAccessibleName(View()->GetDocument())
                                      : GraphAccessibleDescription(View()->GetDocument());
    }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + 1 + HandleChildren() + 1;
    }
    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        if (index == widgets)
            return Table();
        const int handles = HandleChildren();
        if (index - widgets - 1 < handles)
            return Handle(kHandlesAlongTheLine[index - widgets - 1]);
        if (index == widgets + 1 + handles)
            return Notice();
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *iface) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (!iface)
            return -1;
        if (m_tableId && iface == QAccessible::accessibleInterface(m_tableId))
            return widgets;
        const int handles = HandleChildren();
        const int place = m_handles.PlaceOf(iface, handles);
        if (place >= 0)
            return widgets + 1 + place;
        if (m_noticeId && iface == QAccessible::accessibleInterface(m_noticeId))
            return widgets + 1 + handles;
        return QAccessibleWidget::indexOfChild(iface);
    }
    QAccessibleInterface *focusChild() const override
    {
        if (m_nFocusedHandle >= 0 && View()->hasFocus() && ShowsLineHandles(View()->GetDocument()))
            return Handle(View()->ChosenHandle());
        return QAccessibleWidget::focusChild();
    }

    // The focus moved in the application. Away from the pane, no handle item
    // has it until the next one is spoken; back in the pane's window, a new
    // screen that waited for it is told.
    void OnFocusChanged()
    {
        if (!View()->hasFocus())
            m_nFocusedHandle = -1;
        if (m_pending == Speech::Screen && View()->isActiveWindow())
            Timer()->start(kSpeechDelayMs);
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (QAccessibleInterface *widgetChild = QAccessibleWidget::childAt(x, y))
            return widgetChild;
        QAccessibleInterface *table = Table();
        return table && table->rect().contains(x, y) ? table : nullptr;
    }

private:
    int HandleChildren() const
    {
        return ShowsLineHandles(View()->GetDocument()) ? kHandleCount : 0;
    }

    // The item of a handle (0 start, 1 end, 2 middle) whose turn it is, made
    // on the first request.
    QAccessibleInterface *Handle(int handle) const
    {
        if (handle < 0 || handle >= kHandleCount)
            return nullptr;
        QAccessible::Id &id = m_handles.Current(handle);
        if (id)
            if (QAccessibleInterface *item = QAccessible::accessibleInterface(id))
                return item;
        id = QAccessible::registerAccessibleInterface(NewHandleAccessible(View(), handle));
        Ids()->push_back(id);
        return QAccessible::accessibleInterface(id);
    }

    QAccessibleInterface *Notice() const
    {
        if (m_noticeId)
            if (QAccessibleInterface *notice = QAccessible::accessibleInterface(m_noticeId))
                return notice;
        m_noticeId = QAccessible::registerAccessibleInterface(NewScreenNoticeAccessible(View()));
        Ids()->push_back(m_noticeId);
        return QAccessible::accessibleInterface(m_noticeId);
    }

    // The speech timer, made on the first request, with the view.
    QTimer *Timer()
    {
        if (!m_timer) {
            m_timer = new QTimer(View());
            m_timer->setSingleShot(true);
            CGraphView *view = View();
            QObject::connect(m_timer, &QTimer::timeout, view, [view] {
                if (auto *pane
                    = dynamic_cast<CGraphAccessible *>(QAccessible::queryAccessibleInterface(view)))
                    pane->Speak();
            });
            QObject::connect(qApp, &QApplication::focusChanged, m_timer, [view] {
                if (auto *pane
                    = dynamic_cast<CGraphAccessible *>(QAccessible::queryAccessibleInterface(view)))
                    pane->OnFocusChanged();
            });
        }
        return m_timer;
    }

    // The ids of the interfaces without an object of their own that belong
    // to this pane (the table, its cells, the handles, the notice): deleted
    // with the view, the cells before the table they point to.
    std::shared_ptr<AccessibleIdList> Ids() const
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
    QAccessibleInterface *Table() const
    {
        if (m_tableId)
            if (QAccessibleInterface *table = QAccessible::accessibleInterface(m_tableId))
                return table;
        QAccessibleInterface *table = NewPointsTableAccessible(View(), Ids());
        m_tableId = QAccessible::registerAccessibleInterface(table);
        Ids()->push_back(m_tableId);
        return table;
    }

    mutable QAccessible::Id m_tableId = 0;
    // Two items per handle, and which of them is the handle's child now.
    mutable CHandleTwins m_handles;
    mutable QAccessible::Id m_noticeId = 0;
    mutable std::shared_ptr<AccessibleIdList> m_ids;
    QPointer<QTimer> m_timer;
    Speech m_pending = Speech::None;
    QString m_strPendingScreen;
    int m_nFocusedHandle = -1;
};

QAccessibleInterface *GraphAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("CGraphView") && object && object->isWidgetType())
        return new CGraphAccessible(static_cast<CGraphView *>(object));
    return nullptr;
}

} // namespace

void InstallGraphAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(GraphAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void NotifyGraphAccessibility(CGraphView &view)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&view);
    if (!iface)
        return;
    const QString name = iface->text(QAccessible::Name);
    if (name != view.m_strSpokenName) {
        view.m_strSpokenName = name;
        QAccessibleEvent event(&view, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const QString description = iface->text(QAccessible::Description);
    if (description != view.m_strSpokenDescription) {
        view.m_strSpokenDescription = description;
        QAccessibleEvent event(&view, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AnnounceChosenHandle(CGraphView &view)
{
    if (!QAccessible::isActive())
        return;
    if (auto *pane = dynamic_cast<CGraphAccessible *>(QAccessible::queryAccessibleInterface(&view)))
        pane->Schedule(CGraphAccessible::Speech::Handle);
}

void AnnounceScreen(CGraphView &view)
{
    if (!QAccessible::isActive())
        return;
    // The screen's text as the text pane shows it (the screen files break
    // lines with CR LF).
    const CPlotwiseDoc *doc = view.GetDocument();
    QString screenText;
    if (doc && IsScreen(doc->CurrentScreen()))
        screenText = doc->Screens()[std::size_t(doc->CurrentScreen())].m_strText;
    screenText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto *pane = dynamic_cast<CGraphAccessible *>(QAccessible::queryAccessibleInterface(&view)))
        pane->Schedule(
            CGraphAccessible::Speech::Screen, ScreenAnnouncement(view.GetDocument(), screenText));
}
