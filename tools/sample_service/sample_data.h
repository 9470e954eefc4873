#pragma once

#include <QString>

class TestService;

// Installs the sample replies of `dataDir` and the files of `mediaDir` on the service.
//
// data/<operation>.json is the reply of "/kelmaren-new/ws-<operation>". A file of the form
//   {"cases": [{"when": {"field": "value"}, "reply": {...}}, ...], "default": {...}}
// answers with the first case whose fields all match the request, else with "default".
// A text "{{now-30s}}" in a reply (s, m, h or d) is sent as the local date-time that long before it is served.
// media/ is served under "/kelmaren-new/media/backend/". The replies name the service as "http://127.0.0.1:8765";
// each is sent with the address the service really has.
int installSampleData(TestService& service, const QString& dataDir, const QString& mediaDir);
