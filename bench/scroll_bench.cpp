// Scroll benchmark (not a test): pushes one screen with many rows into a real window, serves its reply from the
// loopback test service (in a child process), scrolls it with wheel steps and prints
//   scroll <screen> <rows> p50 <ms> p99 <ms> build <ms> rss <MiB>
// `build` runs from the push until the loaded screen is painted (the schedule's from its reply); `rss` is the process's
// peak resident memory.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <vector>
#ifdef __linux__
#include <sys/resource.h>
#endif

#include "bench_support.h"
#include "core/network_handler.h"
#include "modules/accounts/paymentdue/payment_company_list.h"
#include "modules/bookingforms/book_a_sale_form_view.h"
#include "modules/bookings/booking_listing_view.h"
#include "modules/bookings/tenant_management_list.h"
#include "modules/finishing/inventory_quantification.h"
#include "modules/legal/permissions.h"
#include "modules/legal/plans_and_elevation.h"
#include "modules/projecthome/work_progress_list.h"
#include "modules/sales/available_inventory.h"
#include "modules/sales/leads/sales_lead_page.h"
#include "modules/schedule/editor/item_editor.h"
#include "modules/schedule/editor/schedule_view.h"
#include "modules/schedule/fetch_api_provider.h"
#include "modules/schedule/tree/animated_tree_model.h"
#include "modules/schedule/tree/animated_tree_view.h"
#include "modules/signin/team_list_view.h"
#include "modules/tasks/task_manager_screen.h"
#include "shell/notifications/notifications_screen.h"
#include "shell/projectlist/project_list_screen.h"
#include "shell/projectlist/project_list_screen_view.h"
#include "test_service.h"
#include "ui/frame/choice_picker_dialog.h"
#include "ui/frame/page_scaffold.h"
#include "ui/look/float_text_input_field.h"
#include "ui/look/theme.h"
#include "ui/navigation/card_list_view.h"
#include "ui/navigation/navigator.h"
#include "ui/widgets/expandable_tile.h"
#include "ui/widgets/flow_view.h"
#include "ui/widgets/segmented_control.h"
#include "ui/widgets/tap_card.h"

namespace {

constexpr int kSteps = 400;
// Goals in milliseconds: every step within one frame, the first after the build too.
constexpr int kFrameGoal = 16;
// The goals are only printed beside the results. Nothing compares against them, so a missed goal
// does not change the exit status.
constexpr int kP99Goal = 10;
constexpr int kBuildGoal = 150;
constexpr int kScheduleBuildGoal = 400;

// The compact form leaves out indentation, so the size of a reply follows from its fields alone.
QByteArray compact(const QJsonObject& response) {
    return QJsonDocument(QJsonObject{{QStringLiteral("Response"), response}}).toJson(QJsonDocument::Compact);
}

// Every third project has no tower: row 3 has an empty tower id and name, while row 4 gets "Wing
// E" and the picture p4.jpg. Picture names must stay one letter followed by the number, because
// servePictures() reads the number from there. main() waits until the view holds exactly `rows`
// projects, so each row has to give one entry.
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
    // The same user id and mobile number that Bench::SignedIn stores in the preferences.
    QJsonObject user{{"user_id", "41"}, {"mobile_no", "9876543210"}, {"user_name", "Asha Verma"}};
    return compact({{"error_code", "0"},
                    {"is_developer", "1"},
                    {"user_details", QJsonArray{user}},
                    {"project_details", projects}});
}

// Floors of 20 units each, in every kind and status.
QByteArray flatStatus(int units) {
    QJsonArray floors;
    // The last floor takes what is left: 45 units make floors 0, 1 and 2 with 20, 20 and 5 units.
    for (int f = 0; f * 20 < units; ++f) {
        QJsonArray flats;
        for (int u = 0; u < 20 && f * 20 + u < units; ++u) {
            // Unit 5 of floor 2 gets 205. A floor has at most 20 units, so ids a hundred apart per
            // floor cannot meet.
            const QString id = QString::number(f * 100 + u);
            // Both cycles start again on each floor, so full floors look alike. Unit 9 takes
            // kinds[2], "1", and statuses[1], "0"; kind "1" fills three places of the seven to be
            // the commonest.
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

// The booking form's flats: `flats` of them over floors of 20, with one podium and one charge group.
QByteArray flatList(int flats) {
    QJsonArray list;
    for (int i = 0; i < flats; ++i) {
        // Flat 25 is on floor 2 as the sixth there, which gives the number "206", the name "A-206"
        // and the id 10025. Its area is 600 + (25 % 9) * 75 = 1125. The two-digit padding keeps
        // flat 1 of floor 11 ("1101") apart from flat 11 of floor 1 ("111").
        const QString floor = QString::number(i / 20 + 1);
        const QString n = floor + QStringLiteral("%1").arg(i % 20 + 1, 2, 10, QLatin1Char('0'));
        list.append(QJsonObject{{"flat_name", QString(QStringLiteral("A-") + n)},
                                {"flat_id", QString::number(10000 + i)},
                                {"inventry_flat_name", QString(u'A' + n)},
                                {"flat_area", QString::number(600 + i % 9 * 75)},
                                {"floor_number", floor}});
    }
    const QJsonArray charges{QJsonArray{QJsonObject{{"id", "1"},
                                                    {"charges_id", "3"},
                                                    {"name", "Floor Rise"},
                                                    {"value", "50"},
                                                    {"calculated", "1"},
                                                    {"collected", "0"}}}};
    return compact({{"error_code", "0"},
                    {"flat_list", list},
                    {"custom_charges", charges},
                    {"percentagate", QJsonObject{{"stamp_durty", "6"}, {"gst_per", "5"}}}});
}

// Every member goes into the first company and the second one stays empty, which is why main() has
// to open only the first tile before it scrolls.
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

// Titles repeat after ten tiles, and the other fields run on their own cycles. Tile 12 is
// "Permissions" at 12 percent with no issues and its setup done; tiles 0, 7, 14 and so on are the
// ones not set up.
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

// The user's tasks: `rows` in one page, every third done, every other with a red deadline.
QByteArray taskList(int rows) {
    QJsonArray tasks;
    // The completion flag and the name of who completed the task both hang on i % 3, so they
    // agree: task 3 is done by "Ravi Rao", task 4 is open with an empty name. The deadline flag
    // runs on i % 2 apart from them.
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        tasks.append(
            QJsonObject{{"task_id", n},
                        {"task_title", QString(QStringLiteral("Cure slab ") + n + QStringLiteral(" for seven days"))},
                        {"task_deadline", "05 Mar 2027"},
                        {"task_complete_status", i % 3 ? "0" : "1"},
                        {"task_create_at", "01 Mar 2027"},
                        {"task_completed_by", i % 3 ? "" : "Ravi Rao"},
                        {"assign_by", "Asha Verma"},
                        {"assign_to", "Ravi Rao"},
                        {"task_deadline_status", i % 2 ? "1" : "0"}});
    }
    // `offset` follows the number of tasks sent, while the pending total is a constant that does
    // not change with `rows`.
    return compact(
        {{"error_code", "0"}, {"total_task_pending", "30"}, {"offset", QString::number(rows)}, {"user_task", tasks}});
}

// Rows depend on their index alone, so the one meeting of the short reply is also the first row of
// the long one that replaces it in the meetings run.
QByteArray meetingList(int rows) {
    QJsonArray meetings;
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        meetings.append(QJsonObject{{"metting_id", n},
                                    {"metting_title", QString(QStringLiteral("Weekly site review ") + n)},
                                    {"metting_create", "01 Mar 2027"},
                                    {"participants", "Ravi Rao,Mona Shah"},
                                    {"taskcomple_details", "1/3 Completed"}});
    }
    return compact({{"error_code", "0"}, {"filter_data", QJsonArray{"Asha Verma"}}, {"metting_data", meetings}});
}

// A vendor's account of `rows` rows: orders, payments and credits in turn.
QByteArray vendorAccount(int rows) {
    QJsonArray history;
    // The credit type has a cycle of three and the due, paid and status flags share one of two, so
    // the mix repeats every six rows. Row 5 has credit type "2", the flags at "1" and the amount
    // 1000 + 5 * 17 = 1085.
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

// One page of `rows` sold bookings, each with its parking places and a cancellation now and then.
QByteArray bookingList(int rows) {
    QJsonArray bookings;
    // The status and the cancellation reason hang on the same i % 7, so a row gives a reason
    // exactly when its status is "4". Row 14 is cancelled and has no broker; row 35 is cancelled
    // and has one, since 35 divides by 5 too.
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        bookings.append(
            QJsonObject{{"flat_buyer_id", n},
                        {"flat_buyer_order_no", QString(QStringLiteral("B-") + n)},
                        {"flat_buyer_name", QString(QStringLiteral("Buyer ") + n)},
                        {"flat_funding_type", QString::number(i % 2)},
                        {"broker_name", i % 5 == 0 ? QStringLiteral("Skyline Realty") : QString()},
                        {"flat_total_value_with_gst", QString::number(6000000 + i * 1000)},
                        {"flat_total_without_gst", QString::number(5700000 + i * 1000)},
                        {"flat_total_value", QString::number(5700000 + i * 1000)},
                        {"inventry_flat_name", QString(QStringLiteral("A-") + n)},
                        {"no_of_parking", "2"},
                        {"parking_list", QJsonArray{QJsonObject{{"parking_serial_no", "P-1"}},
                                                    QJsonObject{{"parking_serial_no", "P-2"}}}},
                        {"flat_requested_by_name", "Sunita Rao"},
                        {"flat_request_date", "2024-01-15"},
                        {"flat_reserved_by_name", "Deepa Nair"},
                        {"flat_booking_remark", "Token paid by cheque"},
                        {"flat_approved_by_name", "Anil Mehta"},
                        {"flat_approved_date", "2024-02-01"},
                        {"buyer_flat_status", i % 7 == 0 ? QStringLiteral("4") : QStringLiteral("1")},
                        {"request_cancelation_res", i % 7 == 0 ? QStringLiteral("Relocating") : QString()}});
    }
    // All bookings go out in this one page, so the offset, the sold total and the unregistered
    // total are the same number.
    return compact({{"error_code", "0"},
                    {"order_short", QJsonArray{}},
                    {"total_sold", QString::number(rows)},
                    {"total_registered", "0"},
                    {"total_unregistered", QString::number(rows)},
                    {"flat_buyer_request", bookings},
                    {"offset", QString::number(rows)}});
}

// One page of `rows` tenants, each with two rent years.
QByteArray tenantList(int rows) {
    QJsonArray tenants;
    // Row 3 is a "Non Resident" whose second document is marked "1"; row 4 is a "Resident" with
    // that document at "0". The other document marks and the two rent years are alike in all rows.
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        tenants.append(QJsonObject{
            {"tenant_id", n},
            {"tenant_name", QString(QStringLiteral("Tenant ") + n)},
            {"mobile", "9890112345"},
            {"email", "tenant@example.com"},
            {"user_residnt_name", i % 3 ? QStringLiteral("Resident") : QStringLiteral("Non Resident")},
            {"number_allocated", QString(QStringLiteral("A-") + n)},
            {"area_in_sqft", "220"},
            {"proposed_area_in_sqft", "320"},
            {"month_rent", "8000"},
            {"category_name", "Residential"},
            {"doc_name_1", "1"},
            {"doc_name_2", QString::number(i % 2)},
            {"doc_name_3", "1"},
            {"doc_name_4", "0"},
            {"doc_name_5", "1"},
            {"details",
             QJsonArray{QJsonObject{{"year_name", "2022-23"}, {"paid", "1"}, {"amount_per_year", "96000"}},
                        QJsonObject{{"year_name", "2023-24"}, {"paid", "0"}, {"amount_per_year", "99000"}}}}});
    }
    return compact({{"error_code", "0"},
                    {"offset", QString::number(rows)},
                    {"filter_arr", QJsonArray{}},
                    {"total_tenants", QString::number(rows)},
                    {"signed_consents", "0"},
                    {"registered_paa", "0"},
                    {"tenant_list", tenants}});
}

// `rows` leads, each with a follow-up or three, and the option lists and filters the register waits for.
QByteArray salesLeads(int rows) {
    QJsonArray leads;
    for (int i = 0; i < rows; ++i) {
        const QString n = QString::number(i);
        QJsonArray details;
        // Lead 5 gets three follow-ups, as 5 % 3 = 2 lets k run from 0 to 2. `total_lead` below
        // uses the same 1 + i % 3, so the count and the list agree.
        for (int k = 0; k <= i % 3; ++k)
            details.append(QJsonObject{{"sales_lead_comment", "Called, asked for the price list"},
                                       {"sales_notify", "05-03-2099"},
                                       {"revisit_date", ""},
                                       {"assignto_name", "Ritu Sharma"},
                                       {"approved_user", "Sanjay Kulkarni"},
                                       {"trans_lead_updated_at", "05-02-2025 10:30 AM"}});
        // A lead without a broker carries a JSON null there and not an empty string: lead 8 has
        // "Shree Realty", lead 9 has null. Both arms of that choice have to be QJsonValue, since
        // null and text have no other type in common.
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

// The kernel's line reads "VmHWM:", blanks, a number and "kB", so dropping six characters and
// trimming leaves the number as the first word: 204800 kB gives 200 MiB. Where /proc or the line
// is absent the result is 0. The service's memory is not in it, as that runs in the child process.
double peakRssMiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Waits without spinning (a spin would count as the client's processor time and take it from its reading threads),
// looking at `done` at least every millisecond.
bool waitFor(const std::function<bool()>& done, int timeoutMs = 60000) {
    // `done` is asked before the time is looked at, so a condition that comes true at the last
    // moment still counts. The limit is checked only between rounds of events, so one slow handler
    // can make the wait longer than `timeoutMs`.
    QElapsedTimer t;
    t.start();
    // WaitForMoreEvents sleeps until some event arrives. This timer makes sure one does: without
    // it a quiet window would sleep on, and neither `done` nor the timeout would be looked at.
    QTimer tick;
    tick.start(1);
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// Picks one real sample by nearest rank, with no interpolation. For 400 frames p = 0.5 gives
// size_t(199.5 + 0.5) = 200, the 201st smallest. The vector is taken by value, so sorting it
// leaves the caller's frames in the order they happened, which main() needs for the first step. No
// samples give 0.
double percentile(std::vector<double> v, double p) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5));
    return v[i];
}

// Milliseconds of processor time, for a machine busy with other work: with KELMAREN_BENCH_CLOCK=cpu the frames are
// measured in the window thread's, a build in the whole process's (its reading threads too).
#ifdef CLOCK_THREAD_CPUTIME_ID
double clockMs(clockid_t clock) {
    // Seconds and nanoseconds both turn into milliseconds: 2 s and 500000 ns give 2000.5. What the
    // zero point is depends on the clock, so apart from printed time stamps only differences mean
    // something.
    timespec ts{};
    clock_gettime(clock, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}
#endif

// The thread clock belongs to the calling thread, so both ends of an interval have to be read on
// the window's thread.
double cpuMs(bool wholeProcess) {
#ifdef CLOCK_THREAD_CPUTIME_ID
    return clockMs(wholeProcess ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID);
#else
    (void)wholeProcess;
    // With 0 at both ends of an interval the difference prints as 0 where these clocks do not
    // exist.
    return 0;
#endif
}

// Now on the monotonic clock, which `perf record -k CLOCK_MONOTONIC` stamps its samples with.
double monotonicSeconds() {
#ifdef CLOCK_THREAD_CPUTIME_ID
    // Milliseconds to seconds, the unit of the "marks" lines.
    return clockMs(CLOCK_MONOTONIC) / 1e3;
#else
    return 0;
#endif
}

// The pages the process has faulted in so far: each first touch of a fresh page costs more than most reading.
long minorFaults() {
#ifdef __linux__
    // The count runs from the start of the process and never goes back, so a caller keeps an
    // earlier value and subtracts it.
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
#else
    return 0;
#endif
}

// Times a frame (or, for the whole process, a build) on the wall clock, or in processor time with
// KELMAREN_BENCH_CLOCK=cpu.
class FrameClock {
public:
    // `wholeProcess` matters only in processor time: it adds the work of other threads, such as
    // those that read a large reply. The wall clock takes no notice of it. The clock runs from
    // construction on, and a caller that wants a later start calls restart().
    explicit FrameClock(bool wholeProcess = false)
        : m_process(wholeProcess) {
        restart();
    }
    // Both clocks start over though ms() reads only one. Asking cpu() first also means that its
    // one look at the environment happens before either clock is started.
    void restart() {
        m_cpuStart = cpu() ? cpuMs(m_process) : 0;
        m_wall.start();
    }
    // Reading does not stop the clock, so later calls give longer times until the next restart().
    double ms() const { return cpu() ? cpuMs(m_process) - m_cpuStart : double(m_wall.nsecsElapsed()) / 1e6; }

private:
    static bool cpu() {
        // Looked up once and kept, so the frames do not pay for an environment lookup and one run
        // cannot mix the two kinds of time.
        static const bool on = qgetenv("KELMAREN_BENCH_CLOCK") == "cpu";
        return on;
    }
    bool m_process;
    double m_cpuStart = 0;
    QElapsedTimer m_wall;
};

// One wheel step down and the frame it causes: events, layouts, deletions and the repaint. Never inlined, so that a
// profile can take the steps alone (callgrind --toggle-collect='*frame*').
Q_NEVER_INLINE double frame(QAbstractScrollArea* area) {
    QWidget* viewport = area->viewport();
    // The wheel turns over the middle of the viewport, and the event needs that point both in the
    // viewport's own coordinates and on the screen.
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    FrameClock t;
    // Angles come in eighths of a degree, so 120 is one notch of 15 degrees, and the minus sign
    // scrolls towards the end. The empty point is the pixel delta: the view gets no pixel
    // distance, as with a plain mouse wheel.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // sendEvent() returns after the handlers have run, so the scrolling itself falls inside the
    // measured time. postEvent() would leave it for later.
    QCoreApplication::sendEvent(viewport, &wheel);
    // Delivers what the scroll has posted, such as layout requests, so that the repaint below
    // shows the finished layout and the frame bears its cost.
    QCoreApplication::sendPostedEvents();
    // Objects given up with deleteLater() are asked for by type, because the plain call above can
    // leave them waiting for the event loop. Their destruction would then fall between two frames
    // and go unmeasured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Paints before it returns. update() would only ask for a paint, which would then happen after
    // the time has been taken.
    viewport->repaint();
    return t.ms();
}

// The figures of one run, all in milliseconds. main() fills the build times and scroll() the
// frames, which stay in the order of the steps, so the front one is the first step after the
// build.
struct Result {
    // On the clock that KELMAREN_BENCH_CLOCK picks, for the whole process. The two below keep to
    // their own clocks whatever that is set to.
    double build = 0;
    double buildThread = 0; // the window thread's processor time of the build
    double buildWall = 0;
    std::vector<double> frames;
};

// Scrolls with kSteps wheel steps, letting replies (pictures) arrive between frames as they would.
void scroll(QAbstractScrollArea* area, Result& result) {
    // Null when the area is some other kind of view. The indexes below are then 0, and a slow
    // frame reports a rebound of 0.
    auto* flow = qobject_cast<FlowView*>(area);
    // A value that is not a whole number reads as 0, which means no steps at all: the frames stay
    // empty, and first, p50 and p99 print as 0.
    const int steps = qEnvironmentVariableIsSet("KELMAREN_BENCH_STEPS")
                          ? qEnvironmentVariableIntValue("KELMAREN_BENCH_STEPS")
                          : kSteps;
    for (int i = 0; i < steps; ++i) {
        // The first built index before and after the step tells whether the view moved as asked.
        // From 40 to 43 prints a rebound of 3; a negative number means that a step down ended at
        // earlier rows.
        const int before = flow ? flow->builtIndexes().value(0) : 0;
        const double from = i == 0 ? monotonicSeconds() : 0;
        // The clock inside frame() has stopped counting for this step before anything below runs,
        // so the marks, the slow-frame line and the events do not add to its time.
        result.frames.push_back(frame(area));
        if (i == 0 && qEnvironmentVariableIsSet("KELMAREN_BENCH_MARKS"))
            std::fprintf(stderr, "marks first %.6f,%.6f\n", from, monotonicSeconds());
        const int after = flow ? flow->builtIndexes().value(0) : 0;
        // Slow frames go to standard error, which keeps the result line on standard output easy to
        // pick out.
        if (result.frames.back() > 8)
            std::fprintf(stderr, "slow %d %.1f rebound %d\n", i, result.frames.back(), after - before);
        // Handles replies and timers for about 2 ms between frames. They stay out of the frame
        // times, but what they change in the view is laid out and painted in a later step.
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
        // With 1000 keys this clock starts at i = 900 and covers the last hundred. Set against the
        // whole time, it shows a cost per key that grows with the length of the text.
        if (i == count - 100)
            tail.start();
        // Each key goes straight to the edit as a press and a release, without the window system,
        // so no key repeat or input method takes part.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
        // Posted work and a repaint follow every key, so each one pays for its own painting.
        // Otherwise many keys could share a single paint.
        QCoreApplication::sendPostedEvents();
        edit->repaint();
    }
    // The number of characters kept shows whether the edit took all keys; a field with a length
    // limit keeps fewer than `count`.
    std::printf("typing %s %d total %.0f last-key %.2f (%lld characters kept)\n", name, count,
                double(all.nsecsElapsed()) / 1e6, double(tail.nsecsElapsed()) / 1e6 / 100,
                static_cast<long long>(edit->text().size()));
}

// Every picture asked for is one of the sample pictures, chosen by the number in its name.
void servePictures(TestService& s) {
    // Pictures are read once, when the child sets up, so that an answer costs no disk access. A
    // file that cannot be opened is left out and the list is shorter.
    QList<QByteArray> pictures;
    for (int i = 1; i <= 12; ++i) {
        QFile f(QStringLiteral(KELMAREN_SAMPLE_MEDIA) +
                QStringLiteral("/images/project-img/project_%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (f.open(QIODevice::ReadOnly))
            pictures << f.readAll();
    }
    // The handler outlives this function, so it holds the list by value.
    s.setFallback([pictures](const TestService::Request& r) {
        // A path ending in "/p17.jpg" is cut to "p17.jpg", "17.jpg" and "17". With all twelve
        // pictures read, 17 % 12 = 5 picks project_06.jpg. A name with no number straight after
        // its first letter, such as plan3.pdf, counts as 0 and gets the first picture.
        const int n = r.path.section(u'/', -1).mid(1).section(u'.', 0, 0).toInt();
        // Has to come before the modulo below, which would otherwise divide by zero.
        if (pictures.isEmpty())
            return replyOf(404, "text/plain", "none");
        return replyOf(200, "image/jpeg", pictures.at(n % pictures.size()));
    });
}

// Permissions of every type and status, each with two sub-permissions and a list of documents.
QByteArray permissionList(int rows) {
    QJsonArray details;
    for (int i = 0; i < rows; ++i) {
        // Sub-permission ids must not meet across rows, so the second of each pair is moved up by
        // `rows`: of 100 rows, row 3 has the ids 3 and 103.
        const QJsonArray subs{QJsonObject{{"sub_permission_name", "Application"},
                                          {"sub_permission_pdf", QJsonArray{"form.pdf"}},
                                          {"last_update_date", "4 Apr 2024"},
                                          {"id", QString::number(i)}},
                              QJsonObject{{"sub_permission_name", "Drawings"}, {"id", QString::number(i + rows)}}};
        // Status runs on nine values and type on four, so all 36 pairs come up within the first 36
        // rows. Every third row, from row 0, has an empty expiry date.
        details.append(
            QJsonObject{{"permission_remark", QString(QStringLiteral("Follow up ") + QString::number(i))},
                        {"permission_name", QString(QStringLiteral("Permission ") + QString::number(i))},
                        {"trans_project_per_id", QString::number(i)},
                        {"exp_date", i % 3 ? QStringLiteral("2025-01-01") : QString()},
                        {"status", QString::number(i % 9)},
                        {"select_type", QString::number(i % 4)},
                        {"permission_flag", i % 7 ? "0" : "1"},
                        {"is_expring", i % 5 ? "0" : "1"},
                        {"upload_flag", i % 2 ? "1" : "0"},
                        {"sub_permission", subs},
                        {"lod_list", QJsonArray{QJsonObject{{"file_name", "a.pdf"}, {"document_name", "A"}}}}});
    }
    // The "All" tab counts every row, while "Pre" says 0 although rows of type "1" are in the
    // list.
    const QJsonArray tabs{QJsonObject{{"name", "All"}, {"select_type", "0"}, {"total_count", QString::number(rows)}},
                          QJsonObject{{"name", "Pre"}, {"select_type", "1"}, {"total_count", "0"}}};
    return QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"},
                                                              {"permission_details", details},
                                                              {"select_details", tabs},
                                                              {"permission-lod_flag", "1"}}}})
        .toJson(QJsonDocument::Compact);
}

// Plan files, mostly pictures, with a PDF and a video among them.
QByteArray planList(int rows) {
    QJsonArray files;
    for (int i = 0; i < rows; ++i) {
        // Of each ten files, number 3 is a PDF and number 7 a video: 100 files hold 80 pictures,
        // 10 PDFs and 10 videos. The pictures are named p0.jpg, p1.jpg and so on, as
        // servePictures() needs.
        const QString name = i % 10 == 3   ? QStringLiteral("plan%1.pdf").arg(i)
                             : i % 10 == 7 ? QStringLiteral("walk%1.mp4").arg(i)
                                           : QStringLiteral("p%1.jpg").arg(i);
        files.append(QJsonObject{{"image_name", name}});
    }
    return QJsonDocument(QJsonObject{{"Response", QJsonObject{{"error_code", "0"}, {"plans_elevation", files}}}})
        .toJson(QJsonDocument::Compact);
}

// `items` interior items by ten flat types, each cell with its quantity per flat.
QByteArray interiorQuantities(int items) {
    constexpr int types = 10;
    // An empty QString, from the {} arguments below, makes the field an empty string in the reply,
    // not a missing one.
    auto head = [](const QString& name, const QString& sqft, const QString& perFlat) {
        return QJsonObject{{"mst_inv_finish_type_id", "T"},
                           {"inv_finish_type_name", name},
                           {"inv_finish_type_sqft", sqft},
                           {"qty_per_flat", perFlat}};
    };
    // The headings are one for the item, two for each flat type and one for the total, 22 in all
    // with ten types. Their order is that of the columns, so a heading added or moved here has to
    // match what the rows below carry.
    QJsonArray heads{head(QStringLiteral("Finishing Items"), {}, {})};
    for (int t = 0; t < types; ++t) {
        const QString name = QString::number(t + 1) + QStringLiteral(" BHK");
        // The first heading of a pair has the area, the second an empty area and the quantity per
        // flat. For t = 2 they are "3 BHK" with 1200 and "1", then "3 BHK" with "6".
        heads.append(head(name, QString::number(900 + 150 * t), QStringLiteral("1")));
        heads.append(head(name, {}, QString::number(4 + t)));
    }
    heads.append(head(QStringLiteral("Total BOQ"), {}, {}));
    QJsonArray rows;
    for (int i = 0; i < items; ++i) {
        QJsonArray details;
        // One entry for each flat type, in the order of the headings. Item 3 at t = 2 has id 32,
        // an input of 3 + 0.5 = 3.5 and a quantity of 6, so its total is 21. Ids cannot meet,
        // because t stays below `types`.
        for (int t = 0; t < types; ++t)
            details.append(QJsonObject{{"id", QString::number(i * types + t)},
                                       {"input_punch", QString::number(i % 7 + t * 0.25)},
                                       {"total_qty", QString::number(4 + t)},
                                       {"total_boq", QString::number((i % 7 + t * 0.25) * (4 + t))},
                                       {"finishing_id", QString::number(i)},
                                       {"type_id", QString::number(t)}});
        rows.append(QJsonObject{{"finishing_id", QString::number(i)},
                                {"name", QString(QStringLiteral("Item ") + QString::number(i))},
                                {"unit", "Sqm"},
                                {"details", details},
                                {"total_boq", QString::number(i * 31.5)}});
    }
    return compact({{"error_code", "0"}, {"final_details", QJsonObject{{"header_list", heads}, {"body_list", rows}}}});
}

// A schedule of `items` items over three years, all open: one top item holding every other, in parents of 99.
QByteArray schedule(int items) {
    const QDate start(2025, 1, 6);
    // Ids follow the order of the make() calls: each stage comes before its own tasks, and the top
    // item, made last, gets the highest one, equal to `items`.
    int id = 1;
    auto make = [&](const QString& name, int offset, int days) {
        // The remainder keeps every start within 1000 days of the first. With at most 60 days of
        // length the latest end is day 1059, inside the 1090 days of the top item, however many
        // items are asked for.
        const QDate from = start.addDays(offset % 1000);
        return QJsonObject{{"mst_pms_id", QString::number(id++)},
                           {"parent_id_fk", "0"},
                           {"pms_category_name", name},
                           {"pms_order_no", "1"},
                           {"pms_start_date", from.toString(Qt::ISODate)},
                           {"pms_end_date", from.addDays(days).toString(Qt::ISODate)},
                           {"totol_percentage", "100"},
                           {"consume_percentage", QString::number(offset % 101)},
                           {"check_status", "1"},
                           {"project_pms_id_fk", "7"},
                           {"min_date", from.toString(Qt::ISODate)},
                           {"max_date", from.addDays(days).toString(Qt::ISODate)},
                           {"pms_total_days", QString::number(days)},
                           {"expand", false},
                           {"pms_color_code", "#1E88E5"}};
    };
    QJsonArray parents;
    // Starts at 1 for the top item, which is made after the loop, so that `items` is the total
    // with it and the stages included.
    int made = 1;
    // For 250 items there are three stages, with 99, 99 and 48 tasks: 1 + 3 + 246 = 250. One item
    // leaves the loop unentered and the top item without children.
    for (int p = 0; made < items; ++p) {
        QJsonObject parent = make(QStringLiteral("Stage %1").arg(p + 1), p * 9, 60);
        ++made;
        QJsonArray children;
        // Task 3.31 comes from p = 2 and c = 30: it starts 48 days in, on 23 February 2025, and
        // lasts 5 + 30 % 20 = 15 days, to 10 March.
        for (int c = 0; c < 99 && made < items; ++c, ++made)
            children << make(QStringLiteral("Task %1.%2").arg(p + 1).arg(c + 1), p * 9 + c, 5 + c % 20);
        // The list has to be complete before it is stored, and the stage before it joins
        // `parents`, since QJsonArray and QJsonObject keep copies. The nesting is given by
        // "details" alone: every item names "0" as its parent.
        parent["details"] = children;
        parents << parent;
    }
    QJsonObject top = make(QStringLiteral("Tower"), 0, 1090);
    top["details"] = parents;
    QJsonObject r{{"error_code", "0"},
                  {"msg", "Success"},
                  {"default_flag", "1"},
                  {"pms_start_date", start.toString(Qt::ISODate)},
                  {"pms_end_date", start.addDays(1094).toString(Qt::ISODate)},
                  {"project_pms_info",
                   QJsonArray{QJsonObject{{"mst_project_pms_id", "7"}, {"project_pms_name", "Three-year schedule"}}}},
                  {"pms_structure", QJsonArray{top}}};
    return QJsonDocument(QJsonObject{{"Response", r}}).toJson(QJsonDocument::Compact);
}

// `rows` notifications of every kind, with ages from minutes to months.
QByteArray notifications(int rows) {
    const char* types[] = {"generatedpr", "wo_issued", "wo-ceritify-work", "rccpoassign", "permisson"};
    // Read once, so that neighbouring rows are exactly 97 seconds apart: row 1000 is 97000 seconds
    // old, close to 27 hours.
    const QDateTime now = QDateTime::currentDateTime();
    QJsonArray list;
    // The two times of a row are the same moment written in two forms, with a "T" and with a blank
    // between date and time. The slab id is a number, while the other ids are strings.
    for (int i = 0; i < rows; ++i)
        list.append(QJsonObject{
            {"mst_notification_id", QString::number(i)},
            {"msg", QStringLiteral("Notification %1: daily progress report generated for slab %2").arg(i).arg(i % 40)},
            {"notification_type", types[i % 5]},
            {"response", QJsonObject{{"towarId", "11"}, {"slabNo", "Footing"}, {"slabId", i}}},
            {"project_name", "Sahyadri Heights"},
            {"project_location", "Tower A"},
            {"project_id", "101"},
            {"show_status", "0"},
            {"update_at", now.addSecs(-i * 97).toString(Qt::ISODate)},
            {"created_at", now.addSecs(-i * 97).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
            {"towar_id_fk", "11"},
            {"notification_module_type", "rcc"}});
    return compact({{"error_code", "0"}, {"msg", "ok"}, {"notification_list", list}});
}

// The child service's replies for one screen.
void setUpReplies(TestService& s, const QString& screen, int rows) {
    // Each branch names the endpoints its screen asks for. `typing` and `reference` match none of
    // them: their child service starts all the same, with no reply set here.
    if (screen == u"projectlist") {
        s.setJson(QStringLiteral("get-new-projects-details"), projectList(rows));
        servePictures(s);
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
    } else if (screen == u"flatpicker") {
        s.setJson(QStringLiteral("get-flat-list-by-project"), flatList(rows));
    } else if (screen == u"bookinglist") {
        s.setJson(QStringLiteral("get-flat-buyer-request"), bookingList(rows));
    } else if (screen == u"tenantlist") {
        s.setJson(QStringLiteral("project-tenant-list"), tenantList(rows));
    } else if (screen == u"permissions") {
        s.setJson(QStringLiteral("get-project-permission"), permissionList(rows));
    } else if (screen == u"plans") {
        s.setJson(QStringLiteral("get-plans-elevation"), planList(rows));
        servePictures(s);
    } else if (screen == u"interiorquantities") {
        s.setJson(QStringLiteral("finishing-interior-quantification"), interiorQuantities(rows));
    } else if (screen == u"tasklist" || screen == u"meetings") {
        // The task manager asks for both tasks and meetings whichever list is measured, so the
        // other one gets a single row and adds little to the time.
        s.setJson(QStringLiteral("user-task-by-id-new"), taskList(screen == u"tasklist" ? rows : 1));
        // One meeting with the first page of tasks; all of them once "MY MEETINGS" asks again.
        const QByteArray one = meetingList(1);
        // Both bodies are made before serving starts, so the answer to a request does not include
        // the time to build it.
        const QByteArray all = meetingList(screen == u"meetings" ? rows : 1);
        // The count is held by a shared pointer because the handler may be copied, and all copies
        // have to count together. The first request finds 0 and gets one meeting; the second and
        // later ones get the full list.
        auto asked = std::make_shared<int>(0);
        s.setHandler(QStringLiteral("list-metting-by-user-new"), [one, all, asked](const TestService::Request&) {
            return replyOf(200, "application/json", (*asked)++ ? all : one);
        });
    } else if (screen == u"schedule" || screen == u"scheduleeditor") {
        s.setJson(QStringLiteral("get-pms-structure"), schedule(rows));
    } else if (screen == u"notifications") {
        s.setJson(QStringLiteral("get-notification-details"), notifications(rows));
    }
}

} // namespace

int main(int argc, char** argv) {
    // Handled before QApplication is made, since a process may have only one application object
    // and the child needs no window. The test wants exactly the three arguments that ChildService
    // passes: the mark, the screen and the rows.
    if (argc == 4 && QByteArray(argv[1]) == Bench::kServe) {
        QCoreApplication app(argc, argv);
        const QString screen = QString::fromLocal8Bit(argv[2]);
        const int rows = QByteArray(argv[3]).toInt();
        return Bench::serve([&](TestService& s) { setUpReplies(s, screen, rows); });
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kelmaren"));
    QApplication::setOrganizationName(QStringLiteral("Kelmaren"));
    Theme::apply(app);
    // Taken after QApplication is made, which removes the options it handles itself, such as
    // -platform, so the screen and the rows stay at places 1 and 2.
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(
            stderr,
            "usage: %s projectlist|teamlist|projecthome|vendoraccount|availableinventory|salesleads|flatpicker|"
            "bookinglist|tenantlist|permissions|plans|interiorquantities|tasklist|meetings|schedule|scheduleeditor|"
            "notifications|"
            "reference|typing ROWS\n",
            argv[0]);
        // Wrong usage ends with 2, and a service or a screen that does not come up ends with 1.
        return 2;
    }
    const QString screen = args.at(1);
    const int rows = args.at(2).toInt();
    // A screen that did not load says so on its line, and bench/scroll goes on with the next one.
    auto notLoaded = [&] {
        std::printf("scroll %s %d not loaded\n", qPrintable(screen), rows);
        std::fflush(stdout);
        return 1;
    };
    // True once the page shows its content. Otherwise it has already printed the line for this
    // screen, so a caller just returns 1 and must not call notLoaded() as well. A null stack never
    // meets the condition and is reported as not loaded after the full minute.
    auto loaded = [&](StateStack* stack) {
        using State = StateStack::State;
        if (!waitFor(
                [stack] { return stack && (stack->state() == State::Content || stack->state() == State::Failed); })) {
            notLoaded();
            return false;
        }
        if (stack->state() == State::Content)
            return true;
        // A refused reply (over the size cap, an error code): the failed state's words.
        QStringList words;
        // A label that is absent or empty is passed over, so the line may end with no words after
        // "refused:".
        for (const char* name : {"failedText", "failedReason"})
            if (auto* label = stack->findChild<QLabel*>(QLatin1String(name)); label && !label->text().isEmpty())
                words << label->text();
        std::printf("scroll %s %d refused: %s\n", qPrintable(screen), rows, qPrintable(words.join(u' ')));
        std::fflush(stdout);
        return false;
    };

    // The order of these objects matters: the services need the address and the window needs the
    // services. They go in reverse, the window first and the child process last.
    const Bench::ChildService service({screen, QString::number(rows)});
    if (service.url().isEmpty())
        return 1;
    Bench::SignedIn signedIn(service.url(), QStringLiteral("developer"));
    NetworkHandler& network = signedIn.network();
    FetchApiProvider& fetchApiProvider = signedIn.fetchApiProvider();

    Navigator window(signedIn.services());
    window.resize(1200, 800);
    window.show();
    // Showing the window and its first events must be over before the clocks start, or the build
    // would bear their cost.
    waitFor([&] { return window.isVisible(); });
    QCoreApplication::processEvents();

    Result result;
    // Covers the whole process, so that in processor time the threads that read the reply count as
    // part of the build.
    FrameClock build(true);
    // Beside the build's own clock: the window thread's processor time and the wall clock.
    struct BuildClocks {
        double thread0 = 0;
        long faults0 = 0;
        QElapsedTimer wall;
        // The starting values only; main() subtracts them once the screen is painted. The thread's
        // time is read here on the window's thread, as it must be again at the end.
        void restart() {
            thread0 = cpuMs(false);
            faults0 = minorFaults();
            wall.start();
        }
    } clocks;
    clocks.restart();
    // Each branch below sets the view to scroll. A view that is not found leaves it null, which is
    // reported after the branches.
    QAbstractScrollArea* area = nullptr;
    // Set by the `schedule` branch alone; when it is set, the closing and opening at the end is
    // measured as well.
    ScheduleView* schedulePage = nullptr;
    const ProjectScope scope{QStringLiteral("102"),
                             QStringLiteral("21"),
                             QStringLiteral("Godavari Residency"),
                             {},
                             QStringLiteral("Wing B")};
    // The start for screens timed from their push. A branch that is timed from a tap or a reply
    // restarts `build` and `clocks` together; moving only one of them would print times of
    // different spans on one line.
    build.restart();
    if (screen == u"typing") {
        // A form field of ours beside a plain line edit, one after the other in the same window.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        auto* field = new FloatTextInputField(QString(), QStringLiteral("Name"), QStringLiteral("Enter name"));
        layout->addWidget(field);
        layout->addStretch(1);
        window.push(page);
        // Lets the page be laid out and shown before the first key, so that this work is not
        // counted as typing.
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
        // Here ROWS was the number of keys. There is nothing to scroll, so the run ends without a
        // "scroll" line.
        return 0;
    }
    if (screen == u"projectlist") {
        auto* page = new ProjectListScreen([] {});
        window.push(page);
        // Waits for the exact number of projects, so a list that stays shorter is reported as not
        // loaded after a minute and never measured as if it were full.
        if (!waitFor([&] { return page->view()->isLoaded() && page->view()->projects().size() == rows; }))
            return notLoaded();
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("flowView"));
    } else if (screen == u"teamlist") {
        auto* page = new TeamListView(scope);
        window.push(page);
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("teamScroll"));
        // The area is looked up before the reply has come, and its becoming visible is taken as
        // the sign that the team is shown.
        if (!waitFor([&] { return area->isVisible(); }))
            return notLoaded();
    } else if (screen == u"projecthome") {
        auto* page = new WorkProgressList(scope, {}, {}, {});
        window.push(page);
        if (!waitFor([&] { return page->reply().has_value(); }))
            return notLoaded();
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("flowView"));
    } else if (screen == u"schedule") {
        // Its build runs from the schedule's reply, not from the push.
        QObject::connect(&network, &NetworkHandler::answered, &window, [&build, &clocks](const QString& path) {
            // Compared by its end, so whatever stands before the endpoint's name does not matter.
            // Each such reply restarts the clocks, so the last one before the paint counts.
            if (path.endsWith(QLatin1String("get-pms-structure"))) {
                build.restart();
                clocks.restart();
            }
        });
        schedulePage = new ScheduleView(scope, false);
        window.push(schedulePage);
        // Both parts are needed: before the load begins the model is empty, and a load that ends
        // without rows leaves it so. That second case waits out the minute and is reported as not
        // loaded.
        if (!waitFor([&] { return !schedulePage->isLoading() && schedulePage->treeModel()->rowCount() > 0; }))
            return notLoaded();
        area = schedulePage->treeView();
    } else if (screen == u"scheduleeditor") {
        // EDIT on the top item, which holds every other: from the tap to the painted drawer.
        auto* page = new ScheduleView(scope, false);
        window.push(page);
        if (!waitFor([&] { return !page->isLoading() && page->treeModel()->rowCount() > 0; }))
            return notLoaded();
        // The schedule's own load is over here and must not count, so the clocks start again just
        // before the editor opens.
        build.restart();
        clocks.restart();
        // The first child of the root is the one top item of the made schedule. With no editor
        // there is nothing to time.
        ItemEditor* editor = page->openEditor(fetchApiProvider.root()->children.value(0));
        if (!editor)
            return notLoaded();
        area = editor->findChild<QAbstractScrollArea*>(QStringLiteral("editorRows"));
    } else if (screen == u"vendoraccount") {
        auto* page = new PaymentCompanyList(scope, QStringLiteral("301"), QStringLiteral("Shree Cement Traders"),
                                            std::nullopt, false);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("historyList"));
    } else if (screen == u"availableinventory") {
        auto* page = new AvailableInventory(scope, QStringLiteral("0"), QStringLiteral("1"));
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("floorList"));
    } else if (screen == u"salesleads") {
        auto* page = new SalesLeadPage(scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("leadList"));
    } else if (screen == u"flatpicker") {
        auto* page = new BookaSaleFormView(QStringLiteral("BookNewSale"), scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        // Looked up only after the form has loaded, so that the picker opens with the flats of the
        // reply.
        auto* tile = page->findChild<TapCard*>(QStringLiteral("flatPicker"));
        if (!tile)
            return notLoaded();
        // From the tap that opens the picker until it is painted.
        build.restart();
        clocks.restart();
        // Emitting the signal stands for the tap and skips the mouse events. window.top() is read
        // straight afterwards, so the picker has to be pushed during the emission; with any other
        // page on top the cast gives null and the run counts as not loaded.
        emit tile->tapped();
        auto* picker = qobject_cast<ChoicePickerDialog*>(window.top());
        if (!picker)
            return notLoaded();
        area = picker->findChild<QAbstractScrollArea*>(QStringLiteral("pickerList"));
    } else if (screen == u"bookinglist" || screen == u"tenantlist") {
        const bool bookings = screen == u"bookinglist";
        // The cast gives both arms of the choice one type, as pointers to two unrelated page
        // classes have none in common.
        QWidget* page = bookings
                            ? static_cast<QWidget*>(new BookingListingView(scope, QStringLiteral("SoldInventory"), true,
                                                                           QStringLiteral("0"), QStringLiteral("0")))
                            : new TenantManagementList(scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(bookings ? QStringLiteral("bookingList")
                                                              : QStringLiteral("tenantList"));
    } else if (screen == u"permissions") {
        auto* page = new Permissions(scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        auto* list = page->findChild<CardListView*>(QStringLiteral("permissionList"));
        // One row open, as a user leaves it while scrolling on.
        if (list && list->card(2))
            if (auto* card = qobject_cast<TapCard*>(list->card(2)))
                card->click();
        // The click above happens before the build time is taken, so opening that row is part of
        // the build. Without a card at index 2 nothing is opened and the run goes on.
        area = list;
    } else if (screen == u"plans") {
        auto* page = new PlansAndElevation(scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("plansGrid"));
    } else if (screen == u"interiorquantities") {
        auto* page = new InventoryQuantification(scope);
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("quantitiesGrid"));
    } else if (screen == u"notifications") {
        auto* page = new NotificationsScreen(QString());
        window.push(page);
        auto* stack = page->findChild<StateStack*>();
        if (!loaded(stack))
            return 1;
        area = page->findChild<QAbstractScrollArea*>(QStringLiteral("notificationList"));
    } else if (screen == u"tasklist" || screen == u"meetings") {
        auto* page = new TaskManagerScreen(scope);
        window.push(page);
        auto* tasks = page->findChild<CardListView*>(QStringLiteral("taskList"));
        auto* meetings = page->findChild<CardListView*>(QStringLiteral("meetingList"));
        if (screen == u"tasklist") {
            // The count alone could match while the list is still hidden, so the wait also asks
            // that it can be seen.
            if (!waitFor([&] { return tasks->count() == rows && tasks->isVisible(); }))
                return notLoaded();
            area = tasks;
        } else {
            // The first request has to be answered before the switch: the service gives one
            // meeting to the first request and the full list only to later ones.
            if (!waitFor([&] { return meetings->count() == 1; }))
                return notLoaded();
            // What loaded the page is left out: the build runs from the key that changes the
            // segment to the painted list.
            build.restart();
            clocks.restart();
            QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
            // The right arrow moves the control from the tasks to the meetings, which makes the
            // page ask again. With ROWS 1 the count already matches before that, and only the
            // visibility test below shows that the switch has happened.
            QApplication::sendEvent(page->findChild<SegmentedControl*>(), &right);
            if (!waitFor([&] { return meetings->count() == rows && meetings->isVisible(); }))
                return notLoaded();
            area = meetings;
        }
    } else {
        // Taken for `reference` and for any other name not matched above: a plain QListView with
        // one line of text per row, needing nothing from the service, to set the other screens
        // against.
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* list = new QListView(page);
        QStringList texts;
        texts.reserve(rows);
        for (int i = 0; i < rows; ++i)
            texts << QStringLiteral("Row ") + QString::number(i);
        // The model is a child of the list and goes with it, because a view does not own the model
        // it is given.
        list->setModel(new QStringListModel(texts, list));
        layout->addWidget(list);
        window.push(page);
        area = list;
    }
    if (!area) {
        std::fprintf(stderr, "scroll %s: no scrolling area found\n", qPrintable(screen));
        return 1;
    }
    // Waiting layouts are delivered first, then the window paints before repaint() returns, so the
    // build ends with a screen that is really drawn.
    QCoreApplication::sendPostedEvents();
    window.repaint();
    // Read straight after the paint and before the other two, so that reading those does not add
    // to it.
    result.build = build.ms();
    result.buildThread = cpuMs(false) - clocks.thread0;
    result.buildWall = double(clocks.wall.nsecsElapsed()) / 1e6;
#ifdef __linux__
    if (qEnvironmentVariableIsSet("KELMAREN_BENCH_MARKS")) {
        // The build's span on the monotonic clock, for `perf report --time` of a `perf record -k CLOCK_MONOTONIC`.
        const double end = monotonicSeconds();
        // The start is worked back from the end: with the end at 120.5 s and a build of 150 ms the
        // span is 120.350000,120.500000. The faults are those since the last restart of `clocks`.
        std::fprintf(stderr, "marks build %.6f,%.6f faults %ld\n", end - result.buildWall / 1e3, end,
                     minorFaults() - clocks.faults0);
    }
#endif

    if (screen == u"teamlist") {
        // All members sit in the first company: open it before scrolling through them.
        if (auto* tile = area->findChild<ExpandableTile*>()) {
            tile->setExpanded(true);
            // The tile opens over time, so scrolling waits until it is fully out; otherwise the
            // first steps would meet a list that is still growing. The build time has been taken
            // by now and does not include this.
            waitFor([tile] { return tile->reveal() >= 1.0; });
        }
    }
    scroll(area, result);

    // The first step after the build apart: a percentile over the whole run hides it, a user feels it.
    const double first = result.frames.empty() ? 0 : result.frames.front();
    // The first step is shown apart but stays among the frames, so p50 and p99 include it too. The
    // goals follow the results, with the schedule having a larger one for its build.
    std::printf("scroll %s %d first %.1f p50 %.1f p99 %.1f build %.0f rss %.1f (build: window thread %.0f, wall %.0f; "
                "goals: first %d, p99 %d, build %d)\n",
                qPrintable(screen), rows, first, percentile(result.frames, 0.5), percentile(result.frames, 0.99),
                result.build, peakRssMiB(), result.buildThread, result.buildWall, kFrameGoal, kP99Goal,
                screen == u"schedule" ? kScheduleBuildGoal : kBuildGoal);
    // Output to a pipe is held back in a buffer, so this gets the line out before the part that
    // follows.
    std::fflush(stdout);
    if (schedulePage) {
        // The top item, every other below it and open: closed, then opened, each to the slide's end.
        AnimatedTreeView* tree = schedulePage->treeView();
        AnimatedTreeModel* model = schedulePage->treeModel();
        // The click needs the top item on the screen, and the steps above have scrolled it away.
        tree->verticalScrollBar()->setValue(0);
        QCoreApplication::processEvents();
        double worst = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // Worked out anew on each turn, as the first click changes the tree's layout.
            const QPoint at = tree->visualRect(model->index(0)).center();
            FrameClock t;
            QMouseEvent press(QEvent::MouseButtonPress, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            // The view takes both events before the time is read, so the first sample holds the
            // whole cost of the click: the change to the model, the posted work and the first
            // repaint.
            QCoreApplication::sendEvent(tree->viewport(), &press);
            QCoreApplication::sendEvent(tree->viewport(), &release);
            QCoreApplication::sendPostedEvents();
            schedulePage->repaint();
            worst = std::max(worst, t.ms());
            // Each pass is one frame of the slide: the events that are ready, for up to 16 ms,
            // then a repaint. The clock restarts per pass, so `worst` is the longest single frame
            // over both turns and not the length of the slide.
            while (model->slidingCount() > 0) {
                t.restart();
                QCoreApplication::processEvents(QEventLoop::AllEvents, 16);
                schedulePage->repaint();
                worst = std::max(worst, t.ms());
            }
        }
        std::printf("toggle schedule %d worst %.1f\n", rows, worst);
        std::fflush(stdout);
    }
    return 0;
}
