// SPDX-License-Identifier: MIT
#pragma once

#include "exercise/graphaxes.h"
#include "graph/graphlayout.h"
#include "platform/exactpainter.h"

#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

class AxisEditBoxes;
class LessonSession;
class PlotwiseDoc;
class QPainter;

// The graph pane: the left pane of the main window. It paints the picture of
// the document's current screen: a banner on the welcome, lesson and end
// screens, a black pane at the end of each lesson, and the graph on every
// other screen (see graphpainting.h for the layers).
//
// Layout. The view keeps the layout of its picture (graphlayout.h): it lays
// the screen out when a screen is shown, when the pane is shown or resized,
// and when it moves to a screen of another pixel ratio, measuring on a
// surface of the picture's resolution, and moves the axis edit boxes to
// their ticks then, before the picture is shown. Painting, the mouse, the
// keys and the screen reader all read that one layout; a page or an export
// lays the graph out for its own surface and leaves the view's alone.
//
// Axis edit boxes. On a scaling exercise the view makes the boxes the
// student types the scale values into (grapheditboxes.h), one set for each
// set the document's record starts, when it lays the screen out: the top
// vertical box takes the focus, and each box is put at its tick. What the
// student types goes into the record through the session's setAxisText (the
// record's own setter for a view of a document alone). The boxes go when the
// record has none any more.
//
// Painting. Every paint event draws the whole picture afresh into an
// off-screen RGB32 image of the pane's size, which the view keeps, and copies
// it to the pane in one transfer; the background is never erased separately.
// Painting reads the document and writes nothing into it. Printing calls
// drawScreen with the page's surface.
//
// Resolution. On a screen that scales its windows (device pixel ratio 1.25,
// 1.5, 2) the picture is drawn in the screen's device pixels, at that many
// times the logical resolution, and shown one to one, so that the graph is as
// sharp as the rest of the window. The view's layout, the drag steps and the
// hit tests are all in these device pixels; mouse positions are
// mapped to them (devicePixel), the axis edit boxes back to logical pixels.
// A printed page is laid out from the pane's logical size.
//
// Overlays. A drag step changes only a few items drawn by XOR. It opens a
// surface on the kept picture with beginOverlay, draws the items there (once
// to erase the old position, once at the new one), closes the surface and
// calls endOverlay, which shows the kept picture on the pane at once without
// drawing the graph again. A later full paint draws the same picture from the
// document, so the two never disagree.
class GraphView : public QWidget
{
    Q_OBJECT

public:
    explicit GraphView(PlotwiseDoc *doc, QWidget *parent = nullptr);
    // The view of a lesson session: it shows the session's document, follows
    // its screens (onScreenShown) and the line a check reveals (a repaint),
    // tells it of every drag step, and Enter calls its Forward.
    explicit GraphView(LessonSession &session, QWidget *parent = nullptr);
    ~GraphView() override;

    // The document the view shows; null for a view without one.
    PlotwiseDoc *document() const { return m_doc; }
    // The session the view follows; null for a view of a document alone,
    // which prints nothing and whose Enter key does nothing.
    LessonSession *session() const { return m_session; }

    // Draws the current screen's picture on the surface: on the screen's
    // off-screen image with the view's layout; on a printer page laid out
    // for the page from the view's client area. Returns the layout it drew
    // the graph with (an empty one for a screen without a graph). Draws
    // nothing without a document, for a screen number outside 0 to 54, or on
    // paper while the view has no area to scale from.
    GraphLayout drawScreen(platform::ExactPainter &surface);

    // The layout of the pane's picture of the current screen; an empty plot
    // on a screen without a graph.
    const GraphLayout &graphLayout() const { return m_layout; }
    // Lays the current screen out for the pane's picture, makes or drops the
    // axis edit boxes as the record's set of boxes asks, and moves them to
    // their ticks. The view does this itself when a screen is shown, when it
    // is shown or resized and when its pixel ratio changes; a paint that
    // finds the document changed behind its back (a screen entered without
    // being shown) lays out before it draws, and makes and moves the boxes
    // once the paint is over.
    void layOutScreen();

    // The view's axis edit boxes: box i of an axis (null when there is no
    // such box, or none at all), all boxes of an axis in order (null for a
    // box destroyed first; empty without boxes), the set itself (or null),
    // and the box the focus goes to first, the top vertical one (or null).
    QLineEdit *axisBox(Axis axis, int i) const;
    std::vector<QPointer<QLineEdit>> axisBoxes(Axis axis) const;
    AxisEditBoxes *axisEditBoxes() const { return m_boxes.get(); }
    QWidget *topVerticalBox() const;

    // A surface on the kept picture (made black at the pane's size if there
    // is none yet), for drawing by XOR over the last full paint. Close it (let
    // it go out of scope) before calling endOverlay.
    platform::ExactPainter beginOverlay();
    // Shows the kept picture on the pane now, without drawing it again: the
    // part in `changed` (client pixels), or all of it when no rectangle is
    // given.
    void endOverlay(const QRect &changed = QRect());

    // The picture the last paint or overlay left, in device pixels.
    const QImage &picture() const { return m_picture; }
    // The Sum of Differentials text on the kept picture, which the next drag
    // step wipes; empty when the picture shows none.
    const QString &sumDrawn() const { return m_sumDrawn; }
    // Device pixels to one logical pixel of the pane's screen.
    double pixelRatio() const;
    // The size of the picture: the pane's size in device pixels.
    QSize pictureSize() const;
    // The picture's pixel under a mouse position in the pane's logical
    // coordinates (the position itself, rounded, at ratio 1).
    QPoint devicePixel(QPointF position) const;

    // The banner's words on a banner screen (0, 1, 15, 23, 35, 45, 54), else a
    // null string.
    static QString bannerText(int screen);
    // Whether the screen shows a graph: not a banner, not the black pane at
    // the end of a lesson, and a screen number from 0 to 54.
    static bool showsGraph(int screen);

    // What the graph pane last told assistive technology as its name and
    // description (graphaccessible.h).
    const QString &spokenName() const { return m_spokenName; }
    const QString &spokenDescription() const { return m_spokenDescription; }

    // Handle dragging (graph/graphviewinput.cpp): whether a handle is held,
    // which one (0 start, 1 end, 2 middle, -1 none), where the last drag step
    // ended and the pixel of the step under way (device pixels of the
    // picture).
    bool dragging() const { return m_dragging; }
    int dragHandle() const { return m_dragHandle; }
    QPoint lastDragPixel() const { return m_lastPoint; }
    QPoint currentDragPixel() const { return m_currentPoint; }
    // The picture of one drag step: the student's line is drawn at `line`
    // on the kept picture (and wiped where it was), goes into the data set,
    // and the picture is shown, without drawing the graph again. The session
    // hears nothing of it.
    void showDraggedLine(const QLineF &line);

    // Moving the line from the keyboard (graph/graphviewinput.cpp). While the
    // pane has the focus on a screen whose line can be dragged, 1, 2 and 3
    // choose the start, middle and end handle, Space (Shift+Space) steps to
    // the next (previous) one, and the arrow keys move the chosen handle by
    // one device pixel of the picture, by ten with Shift: each press is one
    // drag step to the handle's pixel moved so, with the clamps and the
    // freeze of a mouse drag. Enter calls the session's Forward on every
    // screen.
    //
    // The handle the keys move: 0 start, 1 end, 2 middle (as dragHandle).
    // A press of the mouse on a handle chooses it too.
    int chosenHandle() const { return m_chosenHandle; }
    // Chooses a handle and shows the choice.
    void chooseHandle(int handle);
    // One key step of the chosen handle by (dx, dy) logical pixels of the
    // screen, each scaledPixels(1, ratio) device pixels of the picture.
    // Returns whether the line moved (false when frozen or nothing can be
    // dragged).
    bool moveChosenHandle(int dx, int dy);

    // The focus marks: while the pane has the focus on a screen whose line
    // can be dragged, and the student came there by the keyboard, a frame
    // along the pane's edge and a square around the chosen handle are drawn
    // over the picture on the pane. They are never part of the kept picture
    // (so a drag step still equals a full paint), nor of a page or an export.
    // Using the mouse in the pane hides them again; a key shows them.
    bool focusVisible() const { return m_focusVisible; }
    void setFocusVisible(bool visible);
    bool focusMarksShown() const;
    // Called after each screen shown: the screen is laid out (layOutScreen),
    // the pane takes the focus from Tab and a click only on a screen whose
    // line can be dragged, and a new screen starts with the start handle
    // chosen.
    void onScreenShown(int n);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    // A move to another screen may change the pixel ratio.
    bool event(QEvent *event) override;
    // The left button grabs a handle of the student's line, moves drag it and
    // the release lets it go (graph/graphviewinput.cpp).
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The keys of the pane and the focus marks (graph/graphviewinput.cpp).
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Keeps what it told assistive technology in the view.
    friend void notifyGraphAccessibility(GraphView &view);

    QString m_sumDrawn;
    QString m_spokenName;
    QString m_spokenDescription;
    bool m_dragging = false;
    int m_dragHandle = -1;
    QPoint m_lastPoint;
    QPoint m_currentPoint;
    int m_chosenHandle = 0;
    bool m_focusVisible = false;

    // One drag step of `handle` to `point` (device pixels of the picture),
    // the same for a mouse move and an arrow key: nothing when the point lies
    // outside the plot area (the line freezes); otherwise the line moves as
    // draggedLine says, what moves is redrawn on the kept picture and shown,
    // and m_lastPoint becomes the step's (held) end. Returns whether it moved.
    bool dragStep(int handle, QPoint point);
    // Draws the focus marks over the pane (device pixels).
    void paintFocusMarks(QPainter &painter) const;
    int m_shownScreen = -1; // the screen onScreenShown saw last
    void ensurePicture();
    // Ends a drag: no handle held.
    void endDrag();
    // Lays out and paints the pane afresh if the view's layout was made for
    // another state of the document, another size or pixel ratio, so that
    // drag steps map and draw as the pane shows.
    void ensureScreenLayout();
    // What the layout was worked out from: when any of it differs from the
    // document and the pane now, the layout is out of date.
    struct LayoutInputs
    {
        bool operator==(const LayoutInputs &) const = default;
        const void *doc = nullptr;
        int screen = -1;
        QSize client;
        // Doubles by their bits: a NaN range still equals itself.
        quint64 ratio = 0;
        int dotsPerMetreX = 0;
        int dotsPerMetreY = 0;
        QString title;
        QString xLabel;
        QString yLabel;
        QString xMask;
        QString yMask;
        bool editMode = false;
        int xDivisions = 0;
        int yDivisions = 0;
        quint64 xMin = 0;
        quint64 xRange = 0;
        quint64 yMin = 0;
        quint64 yRange = 0;
        bool hasEditBoxes = false;
        int editBoxSet = 0;
    };
    LayoutInputs currentLayoutInputs() const;
    bool layoutIsCurrent() const;
    // Lays out without moving the edit boxes (inside a paint); returns
    // whether the layout places boxes.
    bool computeLayout();
    // Makes the edit boxes of a new set in the record (and drops the old
    // ones), or drops them when the record has none, then moves them where
    // the view's layout puts them.
    void placeAxisBoxes();
    // What the student typed into box i of an axis: into the record.
    void axisTextEdited(Axis axis, int i, const QString &text);
    std::unique_ptr<AxisEditBoxes> m_boxes;
    int m_boxSet = 0; // the record's set of boxes m_boxes were made for
    GraphLayout m_layout;
    LayoutInputs m_layoutInputs;
    bool m_placingQueued = false; // a paint left the boxes to be moved

    PlotwiseDoc *m_doc = nullptr;
    LessonSession *m_session = nullptr;
    QImage m_picture;
    double m_pictureRatio = 1.0; // the pixel ratio the picture was made for
    bool m_blitOnly = false; // set while endOverlay repaints
};
