#pragma once
// A test's own temporary folder (TempFolder), under the name the service's test helpers first gave it.
#include "tests/platform/store/temp_folder.h"

using TempDir = TempFolder;
