/*
 * Declares the width calculation that GraphView::width() calls, reading the document without
 * changing it.
 */
#pragma once

#include "lesson/document.h"

int plotWidth(const Document &doc);
