// The one copy of the QOI codec, which is a header-only library.
#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>
