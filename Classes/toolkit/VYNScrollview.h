#pragma once
// The paging scroll view: the strip class VYNScroll and its direction type.
#include "VYNScroll.h"
