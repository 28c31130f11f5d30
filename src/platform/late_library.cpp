/*
 * Loads a library when it is first needed, looks up one function in it and throws the loader's own
 * reason on failure.
 */
#include "platform/late_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace quibbins {

void* find_function(const char* library, const char* name) {
  void* loaded = dlopen(library, RTLD_LAZY);
  void* function = loaded != nullptr ? dlsym(loaded, name) : nullptr;
  if (function == nullptr) throw std::runtime_error(dlerror());
  // The library is not closed again, so the pointer stays valid.
  return function;
}

}  // namespace quibbins
