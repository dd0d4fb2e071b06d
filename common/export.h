#pragma once

// Marks what a shared library offers to others; everything else in it stays hidden.
#define TOLVAR_EXPORT __attribute__((visibility("default")))
