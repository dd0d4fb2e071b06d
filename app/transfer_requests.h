#pragma once

#include "app/request.h"

#include <optional>
#include <vector>

class QIODevice;

// The transactions that move the controller's whole configuration, or its firmware.

std::vector<Request> exportRequests(int blockCount);
// The image has to last until the requests are sent.
std::vector<Request> importRequests(int blockCount, Bytes image);

// A firmware transfer starts with this many commands that bring up the boot loader. The image's
// blocks follow, and one closing command.
inline constexpr std::uint32_t kLoaderCommands = 2;

// Reads the device to its end. Nothing if the image is empty, unreadable or too long to count.
std::optional<std::vector<Request>> firmwareRequests(QIODevice& image, bool local,
                                                     ProductId productId);
