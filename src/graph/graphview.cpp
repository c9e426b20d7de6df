// SPDX-License-Identifier: MIT
#include "graph/graphview.h"

#include "exercise/graphaxes.h"
#include "graph/editboxplacement.h"
#include "graph/focusmarks.h"
#include "graph/graphaccessible.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/handledrag.h"
#include "graph/lessonsummary.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"
#include "session/lessonsession.h"

#include <QEvent>
#include <QPainter>
#include <bit>
#include <cmath>

namespace {

// Inches per metre, for the image's resolution in dots per metre.
constexpr double kInchesPerMetre = 100.0 / 2.54;

} // namespace

GraphView::GraphView(PlotwiseDoc *doc, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
{
    // The paint covers the whole pane: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);
    installGraphAccessibility();
}

GraphView::GraphView(LessonSession &session, QWidget *parent)
    : GraphView(&session.document(), parent)
{
    m_session = &session;
    connect(&session, &LessonSession::screenShown, this, [this](int n) {
        update();
        onScreenShown(n);
    });
    connect(&session, &LessonSession::graphChanged, this, qOverload<>(&QWidget::update));
}

GraphView::~GraphView() = default;

QString GraphView::bannerText(int screen)
{
    return screenBanner(screen);
}

bool GraphView::showsGraph(int screen)
{
    return factsOfScreen(screen).graph;
}

GraphLayout GraphView::drawScreen(platform::ExactPainter &surface)
{
    if (!m_doc)
        return {};
    if (surface.printing() && size().isEmpty())
        return {};
    // The page is laid out from the pane's logical size, as it looks; the
    // screen's picture from the device pixels the pane covers.
    const QSize client
        = surface.printing() ? size() : deviceClientSize(size(), surface.pixelRatio());
    const int screen = m_doc->currentScreen();
    if (!isScreen(screen))
        return {};
    const ScreenFacts &facts = factsOfScreen(screen);
    if (!surface.printing())
        m_sumDrawn.clear();
    if (facts.banner) {
        drawBanner(surface, screenBanner(screen), client);
        return {};
    }
    if (facts.kind == ScreenKind::LessonEnd) {
        // The end of a lesson: how its exercises went.
        drawLessonSummary(surface, summariseLesson(*m_doc, facts.lesson), client);
        return {};
    }
    if (!facts.graph) {
        surface.fillRect(QRect(QPoint(0, 0), client), QColor(0, 0, 0));
        return {};
    }
    // The page is a picture of its own, laid out for the page; the kept sum
    // text is the pane's.
    if (surface.printing())
        return drawGraphScreen(surface, m_doc->graph(), m_doc->dataSet(), client);
    drawGraphScreen(surface, m_doc->graph(), m_doc->dataSet(), m_layout, &m_sumDrawn);
    return m_layout;
}

GraphView::LayoutInputs GraphView::currentLayoutInputs() const
{
    LayoutInputs inputs;
    inputs.doc = m_doc;
    inputs.client = pictureSize();
    inputs.ratio = std::bit_cast<quint64>(pixelRatio());
    inputs.dotsPerMetreX = m_picture.dotsPerMeterX();
    inputs.dotsPerMetreY = m_picture.dotsPerMeterY();
    if (!m_doc)
        return inputs;
    inputs.screen = m_doc->currentScreen();
    const GraphAxes &axes = m_doc->graph();
    inputs.title = axes.m_title;
    inputs.xLabel = axes.m_xLabel;
    inputs.yLabel = axes.m_yLabel;
    inputs.xMask = axes.m_xMask;
    inputs.yMask = axes.m_yMask;
    inputs.editMode = axes.m_editMode;
    inputs.xDivisions = axes.m_xDivisions;
    inputs.yDivisions = axes.m_yDivisions;
    inputs.xMin = std::bit_cast<quint64>(axes.m_xMin);
    inputs.xRange = std::bit_cast<quint64>(axes.m_xRange);
    inputs.yMin = std::bit_cast<quint64>(axes.m_yMin);
    inputs.yRange = std::bit_cast<quint64>(axes.m_yRange);
    inputs.hasEditBoxes = axes.hasEditBoxes();
    inputs.editBoxSet = axes.m_editBoxSet;
    return inputs;
}

bool GraphView::layoutIsCurrent() const
{
    return m_layoutInputs == currentLayoutInputs();
}

bool GraphView::computeLayout()
{
    ensurePicture();
    m_layout = GraphLayout();
    m_layout.pixelRatio = m_pictureRatio;
    m_layoutInputs = currentLayoutInputs();
    if (!m_doc || !isScreen(m_doc->currentScreen()))
        return false;
    const ScreenFacts &facts = factsOfScreen(m_doc->currentScreen());
    if (facts.banner || facts.kind == ScreenKind::LessonEnd || !facts.graph)
        return false;
    // Measured on a surface of the picture's resolution and ratio, so that
    // the fonts are made and measured exactly as the picture draws them.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(m_picture.dotsPerMeterX());
    probe.setDotsPerMeterY(m_picture.dotsPerMeterY());
    platform::ExactPainter surface(&probe);
    surface.setPixelRatio(m_pictureRatio);
    m_layout = layOutGraph(m_doc->graph(), surface, deviceClientSize(size(), m_pictureRatio));
    return !m_layout.xBoxTopLeft.isEmpty() || !m_layout.yBoxTopLeft.isEmpty();
}

void GraphView::placeAxisBoxes()
{
    m_placingQueued = false;
    const GraphAxes *axes = m_doc ? &m_doc->graph() : nullptr;
    if (!axes || !axes->hasEditBoxes()) {
        m_boxes.reset();
    } else if (!m_boxes || m_boxSet != axes->m_editBoxSet) {
        // A new set: the old boxes go first, then the new ones come, empty
        // unless the record holds texts for them, and the top vertical box
        // takes the focus.
        m_boxes.reset();
        m_boxSet = axes->m_editBoxSet;
        m_boxes = std::make_unique<AxisEditBoxes>(this, int(axes->m_xTexts.size()),
            int(axes->m_yTexts.size()), editBoxFont(),
            [this](Axis axis, int i, const QString &text) { axisTextEdited(axis, i, text); });
        for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
            for (int i = 0; i < m_boxes->count(axis); ++i)
                if (const QString text = axes->axisText(axis, i); !text.isEmpty())
                    m_boxes->setText(axis, i, text);
        m_boxes->focus(Axis::Vertical, m_boxes->count(Axis::Vertical) - 1);
    }
    if (m_boxes)
        m_boxes->place(m_layout);
}

void GraphView::axisTextEdited(Axis axis, int i, const QString &text)
{
    if (m_session)
        m_session->setAxisText(axis, i, text);
    else if (m_doc)
        m_doc->graph().setAxisText(axis, i, text);
}

QLineEdit *GraphView::axisBox(Axis axis, int i) const
{
    return m_boxes ? m_boxes->box(axis, i) : nullptr;
}

std::vector<QPointer<QLineEdit>> GraphView::axisBoxes(Axis axis) const
{
    std::vector<QPointer<QLineEdit>> list;
    if (m_boxes)
        for (int i = 0; i < m_boxes->count(axis); ++i)
            list.emplace_back(m_boxes->box(axis, i));
    return list;
}

QWidget *GraphView::topVerticalBox() const
{
    if (!m_boxes || !m_doc || !m_doc->graph().m_editMode)
        return nullptr;
    return axisBox(Axis::Vertical, m_boxes->count(Axis::Vertical) - 1);
}

void GraphView::layOutScreen()
{
    computeLayout();
    placeAxisBoxes();
}

double GraphView::pixelRatio() const
{
    return devicePixelRatioF();
}

QSize GraphView::pictureSize() const
{
    return deviceClientSize(size(), pixelRatio());
}

QPoint GraphView::devicePixel(QPointF position) const
{
    const double ratio = pixelRatio();
    if (ratio == 1.0)
        return position.toPoint();
    // The pane's picture lands on the nearest whole device pixel of the
    // window, which may lie up to half a pixel either way of the pane's own
    // (fractional) device position. Rounding, with halves down, finds the
    // picture's pixel under the mouse; the small allowance keeps the
    // rounding of logical positions from tipping a half over.
    constexpr double kAllowance = 1e-6;
    return QPoint(truncateToPixel(std::ceil(position.x() * ratio - 0.5 - kAllowance)),
        truncateToPixel(std::ceil(position.y() * ratio - 0.5 - kAllowance)));
}

void GraphView::ensurePicture()
{
    const QSize client = pictureSize();
    const double ratio = pixelRatio();
    if (m_picture.size() == client && !m_picture.isNull() && m_pictureRatio == ratio)
        return;
    m_picture = QImage(client.isEmpty() ? QSize(1, 1) : client, QImage::Format_RGB32);
    m_pictureRatio = ratio;
    // The screen's resolution in device pixels, so that fonts are made and
    // measured as they show on the pane itself.
    m_picture.setDotsPerMeterX(qRound(logicalDpiX() * ratio * kInchesPerMetre));
    m_picture.setDotsPerMeterY(qRound(logicalDpiY() * ratio * kInchesPerMetre));
    m_picture.fill(Qt::black);
}

platform::ExactPainter GraphView::beginOverlay()
{
    ensurePicture();
    platform::ExactPainter surface(&m_picture);
    surface.setPixelRatio(m_pictureRatio);
    return surface;
}

void GraphView::endOverlay(const QRect &changed)
{
    m_blitOnly = true;
    repaint(changed.isValid() ? changed : rect());
    m_blitOnly = false;
    // Every drag step ends here: the screen reader hears of the moved line.
    notifyGraphAccessibility(*this);
}

void GraphView::onScreenShown(int n)
{
    // The new screen's layout, with its boxes at their ticks, before the
    // picture of it is shown.
    layOutScreen();
    const bool canDrag = m_doc && m_doc->dataSet().m_fitLine;
    setFocusPolicy(canDrag ? Qt::StrongFocus : Qt::NoFocus);
    if (n != m_shownScreen)
        m_chosenHandle = kStartHandle;
    if (n != m_shownScreen && m_shownScreen >= 0)
        announceScreen(*this);
    m_shownScreen = n;
}

void GraphView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutScreen();
}

void GraphView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!layoutIsCurrent())
        layOutScreen();
}

bool GraphView::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal && !layoutIsCurrent()) {
        layOutScreen();
        update();
    }
    return handled;
}

void GraphView::paintEvent(QPaintEvent *)
{
    if (!m_blitOnly) {
        // A document changed behind the view's back is laid out before it
        // is drawn; widgets are not made or moved inside a paint, so the
        // boxes follow once it is over.
        if (!layoutIsCurrent()) {
            computeLayout();
            if (!m_placingQueued) {
                m_placingQueued = true;
                QMetaObject::invokeMethod(this, &GraphView::placeAxisBoxes, Qt::QueuedConnection);
            }
        }
        ensurePicture();
        m_picture.fill(Qt::black);
        platform::ExactPainter surface(&m_picture);
        surface.setPixelRatio(m_pictureRatio);
        drawScreen(surface);
        // A new screen, or a line a check has put back.
        notifyGraphAccessibility(*this);
    }
    // The picture is in device pixels: shown through a view of the same
    // pixels that carries the ratio, it lands on the screen one to one. (The
    // picture itself keeps the ratio 1, so that painters on it draw in
    // device pixels.)
    QImage shown(m_picture.constBits(), m_picture.width(), m_picture.height(),
        m_picture.bytesPerLine(), m_picture.format());
    shown.setDevicePixelRatio(m_pictureRatio);
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
    // The focus marks lie over the picture on the pane only, never in it.
    if (focusMarksShown()) {
        painter.scale(1.0 / m_pictureRatio, 1.0 / m_pictureRatio);
        paintFocusMarks(painter);
    }
}

void GraphView::paintFocusMarks(QPainter &painter) const
{
    ::paintFocusMarks(painter, m_picture.size(),
        handlePixel(m_doc->graph(), m_layout, m_doc->dataSet(), m_chosenHandle), m_pictureRatio);
}
