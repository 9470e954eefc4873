#pragma once
// What nearly every test reads: Qt, QtTest and the fixture with its checks.
#include "pch.h"

#include <QtTest>

#include "accessibility_check.h"
#include "core/json_record.h"
#include "fixture.h"
#include "render_check.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/app_text.h"
#include "ui/navigation/api.h"
