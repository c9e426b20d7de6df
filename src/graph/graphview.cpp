// SPDX-License-Identifier: MIT
#include "graph/graphview.h"

#include "graph/graphaccessible.h"
#include "graph/grapheditboxes.h"
#include "graph/graphgeometry.h"
#include "graph/graphpainting.h"
#include "graph/lessonsummary.h"
#include "lesson/plotwisedoc.h"
#include "lesson/screentable.h"

#include <QPainter>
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
    if (m_pDoc)
        InstallAxisEntries(m_pDoc->m_graph, this);
    InstallGraphAccessibility();
}

CGraphView::~CGraphView() = default;

QString CGraphView::BannerText(int screen)
{
    const char16_t *banner = Screen(screen).banner;
    return banner ? QString::fromUtf16(banner) : QString();
}

bool CGraphView::ShowsGraph(int screen)
{
    return Screen(screen).bGraph;
}

void CGraphView::OnDraw(platform::DrawSurface &surface)
{
    if (!m_pDoc)
        return;
    if (surface.IsPrinting() && size().isEmpty())
        return;
    // The page is laid out from the pane's logical size, as it looks; the
    // screen's picture from the device pixels the pane covers.
    const QSize client
        = surface.IsPrinting() ? size() : DeviceClientSize(size(), surface.PixelRatio());
    const int screen = m_pDoc->m_nScreen;
    if (!IsScreen(screen))
        return;
    const ScreenFacts &facts = Screen(screen);
    if (!surface.IsPrinting())
        m_strSumDrawn.clear();
    if (facts.banner) {
        // A banner moves the Lessons menu's check mark: to its lesson's
        // command, or off the menu on the welcome and final screens.
        const int command = BannerCommand(screen);
        m_nLessonCommand = command ? command : kNoLessonCommand;
        DrawBanner(surface, QString::fromUtf16(facts.banner), client);
        return;
    }
    if (facts.kind == ScreenKind::LessonEnd) {
        // The end of a lesson: how its exercises went.
        DrawLessonSummary(surface, SummariseLesson(*m_pDoc, facts.nLesson), client);
        return;
    }
    if (!facts.bGraph) {
        surface.FillSolidRect(
            0, 0, client.width(), client.height(), surface.GetNearestColor(QColor(0, 0, 0)));
        return;
    }
    // The page is a picture of its own: the kept sum text is the pane's.
    DrawGraphScreen(surface, m_pDoc->m_graph, m_pDoc->m_dataSet, client,
        surface.IsPrinting() ? nullptr : &m_strSumDrawn);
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

platform::DrawSurface CGraphView::BeginOverlay()
{
    EnsurePicture();
    platform::DrawSurface surface(&m_picture);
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

void CGraphView::paintEvent(QPaintEvent *)
{
    if (!m_bBlitOnly) {
        EnsurePicture();
        m_picture.fill(Qt::black);
        platform::DrawSurface surface(&m_picture);
        surface.SetPixelRatio(m_dPictureRatio);
        OnDraw(surface);
        if (m_pDoc) {
            const CGraphAxes &axes = m_pDoc->m_graph;
            m_rcScreenPlot
                = QRect(axes.m_plotLeft, axes.m_plotTop, axes.m_plotWidth, axes.m_plotHeight);
        }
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
