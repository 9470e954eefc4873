#pragma once
// What nearly every test reads: Qt, QtTest and the fixture with its checks.
#include "pch.h"

#include <QtTest>

#include "accessibility_check.h"
#include "fixture.h"
#include "render_check.h"
#include "ui/shared/api.h"
#include "ui/shared/app_text.h"
#include "ui/shared/page_scaffold.h"
#include "utils/json_record.h"
