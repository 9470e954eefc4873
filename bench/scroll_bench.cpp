// Scroll benchmark (not a test): pushes one screen with many rows into a real window, serves its reply from the
// loopback test service (in a child process), scrolls it with wheel steps and prints
//   scroll <screen> <rows> p50 <ms> p99 <ms> build <ms> rss <MiB>
// `build` runs from the push until the loaded screen is painted; `rss` is the process's peak resident memory.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QScopeGuard>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>

#include "test_service.h"
#include "ui/navigation/navigator.h"
#include "ui/shared/float_text_input_field.h"
#include "ui/shared/page_scaffold.h"
#include "ui/shared/theme.h"
#include "ui/views/PurchaseOrder/cities_service.h"
#include "ui/views/accountmanagement/paymentdue/payment_company_list.h"
#include "ui/views/constructionmanagementschedule/fetch_api_provider.h"
#include "ui/views/constructionmanagementschedule/home_provider.h"
#include "ui/views/dashboard/dashboard_screen.h"
#include "ui/views/dashboard/projectlist_screen.h"
#include "ui/views/sales/available_inventory.h"
#include "ui/views/sales/salesleads/sales_lead_page.h"
#include "ui/views/sales/salesleads/sales_lead_state.h"
#include "ui/views/teamlist/team_list_view.h"
#include "ui/views/workprogess/work_progress_list.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/flow_layout.h"
#include "utils/api_network_call.h"
#include "utils/app_services.h"
#include "utils/connectivity.h"
#include "utils/file_picker.h"
#include "utils/preferences.h"
#include "utils/store_version.h"
#include "utils/url_launcher.h"

namespace {

constexpr int kSteps = 400;

QByteArray compact(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{QStringLiteral("Response"), response}}).toJson(QJsonDocument::Compact);
}

QByteArray projectList(int rows) {
    QJsonArray projects;
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        const QString tower = i % 3 ? QString(QStringLiteral("Wing ") + QChar(u'A' + i % 5)) : QString();
        projects.append(QJsonObject{{"project_id", n},
                                    {"towar_id", i % 3 ? n : QString()},
                                    {"tower_name", tower},
                                    {"project_name", QString(QStringLiteral("Project ") + n)},
                                    {"place_name", QString(QStringLiteral("Place ") + QString::number(i % 40))},
                                    {"project_img_name", QString(u'p' + n + QStringLiteral(".jpg"))}});
    }
    QJsonObject user{{"user_id", "41"}, {"mobile_no", "9876543210"}, {"user_name", "Asha Verma"}};
    return compact({{"error_code", "0"},
                    {"is_developer", "1"},
                    {"user_details", QJsonArray{user}},
                    {"project_details", projects}});
}

// Floors of 20 units each, in every kind and status.
QByteArray flatStatus(int units) {
    QJsonArray floors;
    for (int f = 0; f * 20 < units; ++f) {
        QJsonArray flats;
        for (int u = 0; u < 20 && f * 20 + u < units; ++u) {
            const QString id = QString::number(f * 100 + u);
            const char* kinds[] = {"1", "1", "1", "6", "2", "3", "4"};
            const char* statuses[] = {"1", "0", "3", "1"};
            flats.append(QJsonObject{{"floor_type_id", kinds[u % 7]},
                                     {"flat_name", QString(QStringLiteral("A-") + id)},
                                     {"flat_id", id},
                                     {"inventry_flat_name", QString(u'A' + id)},
                                     {"flat_area", "1034.56"},
                                     {"available_park", "20"},
                                     {"flat_type", "2 BHK"},
                                     {"available_status", statuses[u % 4]},
                                     {"registration_doc", u % 5 ? "0" : "1"}});
        }
        floors.append(QJsonObject{
            {"floor_details", QJsonObject{{"floor_name", QString(QStringLiteral("Floor ") + QString::number(f))},
                                          {"flat_details", flats}}}});
    }
    return compact({{"error_code", "0"}, {"user_id", "9876543210"}, {"flat_available_list", floors}});
}

QByteArray teamList(int members) {
    QJsonArray people;
    for (int i = 0; i < members; ++i)
        people.append(QJsonObject{{"member_name", QString(QStringLiteral("Member ") + QString::number(i))},
                                  {"contact_nubmer", QString::number(9800000000LL + i)},
                                  {"Designation", QStringLiteral("Site Engineer")}});
    QJsonArray companies{
        QJsonObject{{"compay_name", "KELMAREN DEMO BUILDERS"}, {"type_name", "developer"}, {"member_details", people}},
        QJsonObject{{"compay_name", "deccan formwork"}, {"type_name", "contractor"}, {"member_details", QJsonArray{}}}};
    return compact({{"error_code", "0"}, {"Tema_Details", companies}});
}

QByteArray projectHome(int tiles) {
    static const char* titles[] = {"R.C.C Structure",    "Masonry",  "Permissions",  "Budget",    "My Contracts", "CMS",
                                   "Status of Supplies", "Accounts", "Task Manager", "Finishings"};
    QJsonArray entries;
    for (int i = 0; i < tiles; ++i)
        entries.append(QJsonObject{{"title", QString::fromLatin1(titles[i % 10])},
                                   {"discription", QString(QStringLiteral("Progress of module ") + QString::number(i))},
                                   {"complete", QString::number(i % 100)},
                                   {"issuse", QString::number(i % 4)},
                                   {"is_active", "1"},
                                   {"is_setup_done", i % 7 ? "1" : "0"}});
    return compact({{"error_code", "0"}, {"project_over_view", "1"}, {"project_structure", entries}});
}

// A vendor's account of `rows` rows: orders, payments and credits in turn.
QByteArray vendorAccount(int rows) {
    QJsonArray history;
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        const QString credit = QString::number(i % 3);
        history.append(QJsonObject{{"key", "2024-03-05T10:15:00"},
                                   {"project_name", "GODAVARI RESIDENCY"},
                                   {"po_no", QString(QStringLiteral("PO/GR/") + n)},
                                   {"purchase_order_number", QString(QStringLiteral("PO/GR/") + n)},
                                   {"invoice_number", QString(QStringLiteral("INV-") + n)},
                                   {"due_date", "2024-04-04"},
                                   {"delivery_date", "2024-03-05"},
                                   {"amount", QString::number(1000 + i * 17)},
                                   {"credit_type", credit},
                                   {"due_type", QString::number(i % 2)},
                                   {"order_id", n},
                                   {"payment_type", "NEFT"},
                                   {"raised_by", "Rahul Patil"},
                                   {"invoice_pdf_arr", QJsonArray{}},
                                   {"invoice_list_arr", QJsonArray{}},
                                   {"is_paid", QString::number(i % 2)},
                                   {"order_type", QJsonArray{QJsonObject{{"grade_name", "OPC 53"}, {"grade_id", "5"}}}},
                                   {"order_type_comma", "OPC 53"},
                                   {"status", QString::number(i % 2)}});
    }
    return compact({{"error_code", "0"},
                    {"search_data", QJsonArray{QJsonObject{{"grade_name", "OPC 53"}, {"grade_id", "5"}}}},
                    {"vender_grade", QJsonArray{}},
                    {"payment_history", history},
                    {"total_invoice", "1000"},
                    {"total_payment", "500"},
                    {"total_balance", "500"},
                    {"total_overdue", "0"}});
}

// `rows` leads, each with a follow-up or three, and the option lists and filters the register waits for.
QByteArray salesLeads(int rows) {
    QJsonArray leads;
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        QJsonArray details;
        for (int k = 0; k <= i % 3; ++k)
            details.append(QJsonObject{{"sales_lead_comment", "Called, asked for the price list"},
                                       {"sales_notify", "05-03-2099"},
                                       {"revisit_date", ""},
                                       {"assignto_name", "Ritu Sharma"},
                                       {"approved_user", "Sanjay Kulkarni"},
                                       {"trans_lead_updated_at", "05-02-2025 10:30 AM"}});
        leads.append(
            QJsonObject{{"mst_sales_lead_id", n},
                        {"lead_buyer_name", QString(QStringLiteral("Buyer ") + n)},
                        {"lead_buyer_phone", QString::number(9800000000LL + i)},
                        {"lead_buyer_email", QString(QStringLiteral("buyer") + n + QStringLiteral("@example.com"))},
                        {"lead_requirement", "2 BHK"},
                        {"lead_budget_value", "50 - 75 Lakh"},
                        {"lead_source", i % 2 ? "Walk-in" : ""},
                        {"lead_intrested", "Enquiry"},
                        {"lead_location", "Baner"},
                        {"lead_buyer_status", "0"},
                        {"lead_buyer_updated_at", "05-02-2025"},
                        {"lead_buyer_created_at", "2025-01-10 11:20:00"},
                        {"edit_flag", "1"},
                        {"details", details},
                        {"lead_owner", "Sanjay Kulkarni"},
                        {"total_lead", QString::number(1 + i % 3)},
                        {"broker_name", i % 4 ? QJsonValue() : QJsonValue("Shree Realty")}});
    }
    return compact({{"error_code", "0"},
                    {"mask_contact", "1"},
                    {"sales_lead", leads},
                    {"offset", QString::number(rows)},
                    {"generated_lead", QString::number(rows)},
                    {"cancel_lead", "0"},
                    {"converted_lead", "0"}});
}

// A reply of this status, media type and body, the rest as by default.
TestService::Reply replyOf(int status, const QByteArray& type, const QByteArray& body) {
    TestService::Reply r;
    r.status = status;
    r.contentType = type;
    r.body = body;
    return r;
}

double peakRssMiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// Milliseconds of this thread's processor time, for a machine busy with other work: with
// KELMAREN_BENCH_CLOCK=cpu the frames are measured in it instead of the wall clock.
double threadCpuMs() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
#else
    return 0;
#endif
}

// One wheel step down and the frame it causes: events, layouts, deletions and the repaint.
double frame(QAbstractScrollArea* area) {
    static const bool cpu = qgetenv("KELMAREN_BENCH_CLOCK") == "cpu";
    QWidget* viewport = area->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    const double cpuStart = cpu ? threadCpuMs() : 0;
    QElapsedTimer t;
    t.start();
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    viewport->repaint();
    return cpu ? threadCpuMs() - cpuStart : double(t.nsecsElapsed()) / 1e6;
}

struct Result {
    double build = 0;
    std::vector<double> frames;
};

// Scrolls with kSteps wheel steps, letting replies (pictures) arrive between frames as they would.
void scroll(QAbstractScrollArea* area, Result& result) {
    auto* flow = qobject_cast<FlowView*>(area);
    for (int i = 0; i < kSteps; ++i) {
        const int before = flow ? flow->builtIndexes().value(0) : 0;
        result.frames.push_back(frame(area));
        const int after = flow ? flow->builtIndexes().value(0) : 0;
        if (result.frames.back() > 8)
            std::fprintf(stderr, "slow %d %.1f rebound %d\n", i, result.frames.back(), after - before);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
}

// Types `count` characters one key at a time; prints the whole time and the mean of the last hundred keys.
void typing(const char* name, QLineEdit* edit, int count) {
    edit->setFocus();
    QElapsedTimer all;
    all.start();
    QElapsedTimer tail;
    for (int i = 0; i < count; ++i) {
        if (i == count - 100)
            tail.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
        QCoreApplication::sendPostedEvents();
        edit->repaint();
    }
    std::printf("typing %s %d total %.0f last-key %.2f (%lld characters kept)\n", name, count,
                double(all.nsecsElapsed()) / 1e6, double(tail.nsecsElapsed()) / 1e6 / 100,
                static_cast<long long>(edit->text().size()));
}

// The child process: the replies of one screen on the loopback service; prints its address and serves.
int serve(const QString& screen, int rows) {
    TestService s;
    if (screen == u"projectlist") {
        s.setJson(QStringLiteral("get-new-projects-details"), projectList(rows));
        // Every card has a picture of its own name, drawn from the sample pictures.
        QList<QByteArray> pictures;
        for (int i = 1; i <= 12; ++i) {
            QFile f(QStringLiteral(KELMAREN_SAMPLE_MEDIA) +
                    QStringLiteral("/images/project-img/project_%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
            if (f.open(QIODevice::ReadOnly))
                pictures << f.readAll();
        }
        s.setFallback([pictures](const TestService::Request& r) {
            const int n = r.path.section(u'/', -1).mid(1).section(u'.', 0, 0).toInt();
            if (pictures.isEmpty())
                return replyOf(404, "text/plain", "none");
            return replyOf(200, "image/jpeg", pictures.at(n % pictures.size()));
        });
    } else if (screen == u"teamlist") {
        s.setJson(QStringLiteral("project-teamlist"), teamList(rows));
    } else if (screen == u"projecthome") {
        s.setJson(QStringLiteral("project-management-web"), projectHome(rows));
    } else if (screen == u"vendoraccount") {
        s.setJson(QStringLiteral("vender-payment-history"), vendorAccount(rows));
    } else if (screen == u"availableinventory") {
        s.setJson(QStringLiteral("get-flat-status"), flatStatus(rows));
    } else if (screen == u"salesleads") {
        s.setJson(QStringLiteral("sales-lead-list"), salesLeads(rows));
        s.setJson(QStringLiteral("sales-lead-default"),
                  compact({{"error_code", "0"},
                           {"requirement", QJsonArray{"2 BHK"}},
                           {"invenster", QJsonArray{QJsonObject{{"id", "1"}, {"name", "Enquiry"}}}}}));
        s.setJson(QStringLiteral("lead-filter"), compact({{"error_code", "0"}, {"filter_list", QJsonArray{}}}));
    }
    if (!s.start(0, false))
        return 1;
    std::printf("%s\n", qPrintable(s.baseUrl()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QByteArray(argv[1]) == "--serve") {
        QCoreApplication app(argc, argv);
        return serve(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmaren"));
    QApplication::setOrganizationName(QStringLiteral("Kelmaren"));
    Theme::apply(app);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(
            stderr,
            "usage: %s projectlist|teamlist|projecthome|vendoraccount|availableinventory|salesleads|reference|typing "
            "ROWS\n",
            argv[0]);
        return 2;
    }
    const QString screen = args.at(1);
    const int rows = args.at(2).toInt();

    // The service runs in a process of its own, so neither its work nor its memory counts as the client's.
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    service.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve"), screen, QString::number(rows)});
    const auto stop = qScopeGuard([&service] {
        service.kill();
        service.waitForFinished();
    });
    QString url;
    while (url.isEmpty() && service.waitForReadyRead(30000))
        url = QString::fromUtf8(service.readLine()).trimmed();
    if (url.isEmpty()) {
        std::fprintf(stderr, "scroll %s: the service did not start\n", qPrintable(screen));
        return 1;
    }
    qputenv("KELMAREN_SERVICE_URL", url.toUtf8());

    QTemporaryDir dir;
    Preferences preferences(dir.filePath(QStringLiteral("Kelmaren.conf")));
    preferences.setString(PrefKey::userId, QStringLiteral("41"));
    preferences.setString(PrefKey::mobileNo, QStringLiteral("9876543210"));
    preferences.setString(PrefKey::loginType, QStringLiteral("developer"));
    NetworkHandler network;
    UrlLauncher launcher;
    FilePicker picker;
    StoreVersion storeVersion;
    TcpConnectivityChecker connectivity{QUrl(url)};
    HomeProvider homeProvider;
    FetchApiProvider fetchApiProvider;
    CitiesService citiesService;
    SalesLeadState salesLeadState;
    const AppServices services{preferences,  network,      launcher,         picker,        storeVersion,
                               connectivity, homeProvider, fetchApiProvider, citiesService, salesLeadState};

    Navigator window(services);
    window.resize(1200, 800);
    window.show();
    waitFor([&] { return window.isVisible(); });
    QCoreApplication::processEvents();

    Result result;
    QElapsedTimer build;
    QAbstractScrollArea* area = nullptr;
    const ProjectScope scope{QStringLiteral("102"),
                             QStringLiteral("21"),
                             QStringLiteral("Godavari Residency"),
                             {},
                             QStringLiteral("Wing B")};
    build.start();
    if (screen == u"typing") {
        // A form field of ours beside a plain line edit, one after the other in the same window.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* field = new FloatTextInputField(QString(), QStringLiteral("Name"), QStringLiteral("Enter name"));
        layout->addWidget(field);
        layout->addStretch(1);
        window.push(page);
        QCoreApplication::processEvents();
        typing("field", field->lineEdit(), rows);
        auto* other = new QWidget;
        auto* otherLayout = new QVBoxLayout(other);
        auto* plain = new QLineEdit;
        otherLayout->addWidget(plain);
        otherLayout->addStretch(1);
        window.push(other);
        QCoreApplication::processEvents();
        typing("reference", plain, rows);
        return 0;
    }
    if (screen == u"projectlist") {
        auto* page = new ProjectListScreen([] {});
        window.push(page);
        if (!waitFor([&] { return page->view()->isLoaded() && page->view()->projects().size() == rows; }))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("flowView"));
    } else if (screen == u"teamlist") {
        auto* page = new TeamListView(scope);
        window.push(page);
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("teamScroll"));
        if (!waitFor([&] { return area->isVisible(); }))
            return 1;
    } else if (screen == u"projecthome") {
        auto* page = new WorkProgressList(scope, {}, {}, {});
        window.push(page);
        if (!waitFor([&] { return page->reply().has_value(); }))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("flowView"));
    } else if (screen == u"vendoraccount") {
        auto* page = new PaymentCompanyList(scope, QStringLiteral("301"), QStringLiteral("Shree Cement Traders"),
                                            std::nullopt, false);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!waitFor([&] { return stack && stack->state() == StateStack::State::Content; }))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("historyList"));
    } else if (screen == u"availableinventory") {
        auto* page = new AvailableInventory(scope, QStringLiteral("0"), QStringLiteral("1"));
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!waitFor([&] { return stack && stack->state() == StateStack::State::Content; }))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("floorList"));
    } else if (screen == u"salesleads") {
        auto* page = new SalesLeadPage(scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!waitFor([&] { return stack && stack->state() == StateStack::State::Content; }))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("leadList"));
    } else {
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* list = new QListView(page);
        QStringList texts;
        texts.reserve(rows);
        for (int i = 0; i < rows; ++i)
            texts << QStringLiteral("Row ") + QString::number(i);
        list->setModel(new QStringListModel(texts, list));
        layout->addWidget(list);
        window.push(page);
        area = list;
    }
    if (!area) {
        std::fprintf(stderr, "scroll %s: no scrolling area found\n", qPrintable(screen));
        return 1;
    }
    QCoreApplication::sendPostedEvents();
    window.repaint();
    result.build = double(build.nsecsElapsed()) / 1e6;

    if (screen == u"teamlist") {
        // All members sit in the first company: open it before scrolling through them.
        if (auto* tile = area->findChild<ExpandableTile*>()) {
            tile->setExpanded(true);
            waitFor([tile] { return tile->reveal() >= 1.0; });
        }
    }
    scroll(area, result);

    std::printf("scroll %s %d p50 %.1f p99 %.1f build %.0f rss %.1f\n", qPrintable(screen), rows,
                percentile(result.frames, 0.5), percentile(result.frames, 0.99), result.build, peakRssMiB());
    std::fflush(stdout);
    return 0;
}
