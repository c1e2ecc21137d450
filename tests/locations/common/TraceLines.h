#pragma once
#include "tests/support/TraceCapture.h"

namespace locationtest {

using TraceLines = quillane::test::TraceCapture;

} // namespace locationtest
