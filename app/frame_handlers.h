#pragma once

#include "app/model.h"
#include "common/byte_io.h"

namespace kiv_app {

// Copies a reply's data into the model that keeps frames of this type. A reply that is too short
// for its block changes nothing, and gives false.
bool handleFrame(const ModelRegistry& models, int type, Bytes frame);

} // namespace kiv_app
