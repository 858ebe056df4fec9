/*
 * Holds the out-of-line definition of the backend interface's virtual destructor.
 */
#include "audio/AudioBackend.h"

namespace stage {

AudioBackend::~AudioBackend() = default;

}  // namespace stage
