#pragma once

#include "res/Resource.h"

// The result the close command ends the modal loop with; Enter and Esc end it with IDOK and IDCANCEL.
constexpr int DETAIL_CLOSE_RESULT = 5;
