// The headers of the test programs: the program's own and the test frameworks'.
#pragma once

#include "qt_widgets.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
