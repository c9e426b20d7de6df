// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class GraphView;
class PlotwiseDoc;
class QAccessibleInterface;

// The items of the graph pane that carry no widget of their own, besides the
// "Points" table: the handles of the student's line and the notice of a new
// screen. Each is made here and registered with Qt by the pane.

// Whether the screen shows a line the student moves by its handles.
bool showsLineHandles(const PlotwiseDoc *doc);

// A handle of the student's line in the pane `view` (0 start, 1 end,
// 2 middle): a slider named by handleAnnouncement (graphdescription.h), lying
// on the handle, selected while it is the chosen handle and focused while the
// pane has the focus and the item is the pane's child for that handle.
QAccessibleInterface *newHandleAccessible(GraphView *view, int handle);

// The notice of a new screen in the pane `view`: a notification named by the
// text last set, hidden while that text is empty.
QAccessibleInterface *newScreenNoticeAccessible(GraphView *view);
// Sets the text of a notice made by newScreenNoticeAccessible.
void setScreenNoticeText(QAccessibleInterface *notice, const QString &text);
