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

CGraphView::CGraphView(CPlotwiseDoc *doc, QWidget *parent)
    : QWidget(parent)
    , m_pDoc(doc)
{
    // The paint covers the whole pane: no background erase before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setCursor(Qt::ArrowCursor);
    InstallGraphAccessibility();
}

CGraphView::CGraphView(CLessonSession &session, QWidget *parent)
    : CGraphView(&session.Document(), parent)
{
    m_pSession = &session;
    connect(&session, &CLessonSession::screenShown, this, [this](int n) {
        update();
        OnScreenShown(n);
    });
    connect(&session, &CLessonSession::graphChanged, this, qOverload<>(&QWidget::update));
}

CGraphView::~CGraphView() = default;

QString CGraphView::BannerText(int screen)
{
    return ScreenBanner(screen);
}

bool CGraphView::ShowsGraph(int screen)
{
    return Screen(screen).bGraph;
}

GraphLayout CGraphView::OnDraw(platform::CExactPainter &surface)
{
    if (!m_pDoc)
        return {};
    if (surface.Printing() && size().isEmpty())
        return {};
    // The page is laid out from the pane's logical size, as it looks; the
    // screen's picture from the device pixels the pane covers.
    const QSize client
        = surface.Printing() ? size() : DeviceClientSize(size(), surface.PixelRatio());
    const int screen = m_pDoc->CurrentScreen();
    if (!IsScreen(screen))
        return {};
    const ScreenFacts &facts = Screen(screen);
    if (!surface.Printing())
        m_strSumDrawn.clear();
    if (facts.banner) {
        DrawBanner(surface, ScreenBanner(screen), client);
        return {};
    }
    if (facts.kind == ScreenKind::LessonEnd) {
        // The end of a lesson: how its exercises went.
        DrawLessonSummary(surface, SummariseLesson(*m_pDoc, facts.nLesson), client);
        return {};
    }
    if (!facts.bGraph) {
        surface.FillRect(QRect(QPoint(0, 0), client), QColor(0, 0, 0));
        return {};
    }
    // The page is a picture of its own, laid out for the page; the kept sum
    // text is the pane's.
    if (surface.Printing())
        return DrawGraphScreen(surface, m_pDoc->Graph(), m_pDoc->DataSet(), client);
    DrawGraphScreen(surface, m_pDoc->Graph(), m_pDoc->DataSet(), m_layout, &m_strSumDrawn);
    return m_layout;
}

CGraphView::LayoutInputs CGraphView::CurrentLayoutInputs() const
{
    LayoutInputs inputs;
    inputs.doc = m_pDoc;
    inputs.client = PictureSize();
    inputs.ratio = std::bit_cast<quint64>(PixelRatio());
    inputs.dotsPerMetreX = m_picture.dotsPerMeterX();
    inputs.dotsPerMetreY = m_picture.dotsPerMeterY();
    if (!m_pDoc)
        return inputs;
    inputs.screen = m_pDoc->CurrentScreen();
    const CGraphAxes &axes = m_pDoc->Graph();
    inputs.title = axes.m_title;
    inputs.xLabel = axes.m_xLabel;
    inputs.yLabel = axes.m_yLabel;
    inputs.xMask = axes.m_xMask;
    inputs.yMask = axes.m_yMask;
    inputs.editMode = axes.m_bEditMode;
    inputs.xDivisions = axes.m_xDivisions;
    inputs.yDivisions = axes.m_yDivisions;
    inputs.xMin = std::bit_cast<quint64>(axes.m_xMin);
    inputs.xRange = std::bit_cast<quint64>(axes.m_xRange);
    inputs.yMin = std::bit_cast<quint64>(axes.m_yMin);
    inputs.yRange = std::bit_cast<quint64>(axes.m_yRange);
    inputs.hasEditBoxes = axes.HasEditBoxes();
    inputs.editBoxSet = axes.m_nEditBoxSet;
    return inputs;
}

bool CGraphView::LayoutIsCurrent() const
{
    return m_layoutInputs == CurrentLayoutInputs();
}

bool CGraphView::ComputeLayout()
{
    EnsurePicture();
    m_layout = GraphLayout();
    m_layout.pixelRatio = m_dPictureRatio;
    m_layoutInputs = CurrentLayoutInputs();
    if (!m_pDoc || !IsScreen(m_pDoc->CurrentScreen()))
        return false;
    const ScreenFacts &facts = Screen(m_pDoc->CurrentScreen());
    if (facts.banner || facts.kind == ScreenKind::LessonEnd || !facts.bGraph)
        return false;
    // Measured on a surface of the picture's resolution and ratio, so that
    // the fonts are made and measured exactly as the picture draws them.
    QImage probe(1, 1, QImage::Format_RGB32);
    probe.setDotsPerMeterX(m_picture.dotsPerMeterX());
    probe.setDotsPerMeterY(m_picture.dotsPerMeterY());
    platform::CExactPainter surface(&probe);
    surface.SetPixelRatio(m_dPictureRatio);
    m_layout = LayOutGraph(m_pDoc->Graph(), surface, DeviceClientSize(size(), m_dPictureRatio));
    return !m_layout.xBoxTopLeft.isEmpty() || !m_layout.yBoxTopLeft.isEmpty();
}

void CGraphView::PlaceAxisBoxes()
{
    m_bPlacingQueued = false;
    const CGraphAxes *axes = m_pDoc ? &m_pDoc->Graph() : nullptr;
    if (!axes || !axes->HasEditBoxes()) {
        m_pBoxes.reset();
    } else if (!m_pBoxes || m_nBoxSet != axes->m_nEditBoxSet) {
        // A new set: the old boxes go first, then the new ones come, empty
        // unless the record holds texts for them, and the top vertical box
        // takes the focus.
        m_pBoxes.reset();
        m_nBoxSet = axes->m_nEditBoxSet;
        m_pBoxes = std::make_unique<CAxisEditBoxes>(this, int(axes->m_xTexts.size()),
            int(axes->m_yTexts.size()), EditBoxFont(),
            [this](Axis axis, int i, const QString &text) { OnAxisTextEdited(axis, i, text); });
        for (const Axis axis : { Axis::Horizontal, Axis::Vertical })
            for (int i = 0; i < m_pBoxes->Count(axis); ++i)
                if (const QString text = axes->AxisText(axis, i); !text.isEmpty())
                    m_pBoxes->SetText(axis, i, text);
        m_pBoxes->Focus(Axis::Vertical, m_pBoxes->Count(Axis::Vertical) - 1);
    }
    if (m_pBoxes)
        m_pBoxes->Place(m_layout);
}

void CGraphView::OnAxisTextEdited(Axis axis, int i, const QString &text)
{
    if (m_pSession)
        m_pSession->SetAxisText(axis, i, text);
    else if (m_pDoc)
        m_pDoc->Graph().SetAxisText(axis, i, text);
}

QLineEdit *CGraphView::AxisBox(Axis axis, int i) const
{
    return m_pBoxes ? m_pBoxes->Box(axis, i) : nullptr;
}

std::vector<QPointer<QLineEdit>> CGraphView::AxisBoxes(Axis axis) const
{
    std::vector<QPointer<QLineEdit>> list;
    if (m_pBoxes)
        for (int i = 0; i < m_pBoxes->Count(axis); ++i)
            list.emplace_back(m_pBoxes->Box(axis, i));
    return list;
}

QWidget *CGraphView::TopVerticalBox() const
{
    if (!m_pBoxes || !m_pDoc || !m_pDoc->Graph().m_bEditMode)
        return nullptr;
    return AxisBox(Axis::Vertical, m_pBoxes->Count(Axis::Vertical) - 1);
}

void CGraphView::LayOutScreen()
{
    ComputeLayout();
    PlaceAxisBoxes();
}

double CGraphView::PixelRatio() const
{
    return devicePixelRatioF();
}

QSize CGraphView::PictureSize() const
{
    return DeviceClientSize(size(), PixelRatio());
}

QPoint CGraphView::DevicePixel(QPointF position) const
{
    const double ratio = PixelRatio();
    if (ratio == 1.0)
        return position.toPoint();
    // The pane's picture lands on the nearest whole device pixel of the
    // window, which may lie up to half a pixel either way of the pane's own
    // (fractional) device position. Rounding, with halves down, finds the
    // picture's pixel under the mouse; the small allowance keeps the
    // rounding of logical positions from tipping a half over.
    constexpr double kAllowance = 1e-6;
    return QPoint(TruncateToPixel(std::ceil(position.x() * ratio - 0.5 - kAllowance)),
        TruncateToPixel(std::ceil(position.y() * ratio - 0.5 - kAllowance)));
}

void CGraphView::EnsurePicture()
{
    const QSize client = PictureSize();
    const double ratio = PixelRatio();
    if (m_picture.size() == client && !m_picture.isNull() && m_dPictureRatio == ratio)
        return;
    m_picture = QImage(client.isEmpty() ? QSize(1, 1) : client, QImage::Format_RGB32);
    m_dPictureRatio = ratio;
    // The screen's resolution in device pixels, so that fonts are made and
    // measured as they show on the pane itself.
    m_picture.setDotsPerMeterX(qRound(logicalDpiX() * ratio * kInchesPerMetre));
    m_picture.setDotsPerMeterY(qRound(logicalDpiY() * ratio * kInchesPerMetre));
    m_picture.fill(Qt::black);
}

platform::CExactPainter CGraphView::BeginOverlay()
{
    EnsurePicture();
    platform::CExactPainter surface(&m_picture);
    surface.SetPixelRatio(m_dPictureRatio);
    return surface;
}

void CGraphView::EndOverlay(const QRect &changed)
{
    m_bBlitOnly = true;
    repaint(changed.isValid() ? changed : rect());
    m_bBlitOnly = false;
    // Every drag step ends here: the screen reader hears of the moved line.
    NotifyGraphAccessibility(*this);
}

void CGraphView::OnScreenShown(int n)
{
    // The new screen's layout, with its boxes at their ticks, before the
    // picture of it is shown.
    LayOutScreen();
    const bool canDrag = m_pDoc && m_pDoc->DataSet().m_bFitLine;
    setFocusPolicy(canDrag ? Qt::StrongFocus : Qt::NoFocus);
    if (n != m_nShownScreen)
        m_nChosenHandle = kStartHandle;
    if (n != m_nShownScreen && m_nShownScreen >= 0)
        AnnounceScreen(*this);
    m_nShownScreen = n;
}

void CGraphView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    LayOutScreen();
}

void CGraphView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!LayoutIsCurrent())
        LayOutScreen();
}

bool CGraphView::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal && !LayoutIsCurrent()) {
        LayOutScreen();
        update();
    }
    return handled;
}

void CGraphView::paintEvent(QPaintEvent *)
{
    if (!m_bBlitOnly) {
        // A document changed behind the view's back is laid out before it
        // is drawn; widgets are not made or moved inside a paint, so the
        // boxes follow once it is over.
        if (!LayoutIsCurrent()) {
            ComputeLayout();
            if (!m_bPlacingQueued) {
                m_bPlacingQueued = true;
                QMetaObject::invokeMethod(this, &CGraphView::PlaceAxisBoxes, Qt::QueuedConnection);
            }
        }
        EnsurePicture();
        m_picture.fill(Qt::black);
        platform::CExactPainter surface(&m_picture);
        surface.SetPixelRatio(m_dPictureRatio);
        OnDraw(surface);
        // A new screen, or a line a check has put back.
        NotifyGraphAccessibility(*this);
    }
    // The picture is in device pixels: shown through a view of the same
    // pixels that carries the ratio, it lands on the screen one to one. (The
    // picture itself keeps the ratio 1, so that painters on it draw in
    // device pixels.)
    QImage shown(m_picture.constBits(), m_picture.width(), m_picture.height(),
        m_picture.bytesPerLine(), m_picture.format());
    shown.setDevicePixelRatio(m_dPictureRatio);
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
    // The focus marks lie over the picture on the pane only, never in it.
    if (FocusMarksShown()) {
        painter.scale(1.0 / m_dPictureRatio, 1.0 / m_dPictureRatio);
        PaintFocusMarks(painter);
    }
}

void CGraphView::PaintFocusMarks(QPainter &painter) const
{
    ::PaintFocusMarks(painter, m_picture.size(),
        HandlePixel(m_pDoc->Graph(), m_layout, m_pDoc->DataSet(), m_nChosenHandle),
        m_dPictureRatio);
}
