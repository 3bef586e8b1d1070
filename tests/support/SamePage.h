#pragma once

#include "PrintDocument.h"

#include <gtest/gtest.h>

// Whether a page's paper and margins are those wanted, each within tolerance twips; the failure
// names what differs.
testing::AssertionResult samePage(const PageGeometry& got, const PageGeometry& wanted,
                                  double tolerance);
