#pragma once

// Every delay of the program, named once. Tests may scale them down, never skip them.
namespace Timing {
inline constexpr int connectivityWatchMs = 30000;
inline constexpr int connectivityProbeIntervalMs = 10000;
inline constexpr int connectivityProbeTimeoutMs = 10000;
inline constexpr int carouselSlideMs = 4000;
inline constexpr int carouselMoveMs = 800;
inline constexpr int codeFieldEntryMs = 300;
inline constexpr int codeFieldShakeMs = 400;
inline constexpr int snackBarMs = 2000;
inline constexpr int pagingDelayMs = 500;
inline constexpr int slabPagingDelayMs = 100;
inline constexpr int legalPagingDelayMs = 100;
inline constexpr int contractsPagingDelayMs = 100; // the contract list; a company's work orders wait pagingDelayMs
inline constexpr int bookingsPagingDelayMs = 100;  // the booking and buyer lists
inline constexpr int searchDelayMs = 1000;
inline constexpr int logoutDelayMs = 1000;
inline constexpr int instanceRetryMs = 100;    // a later start asks a window that is still starting again
inline constexpr int requestTimeoutMs = 30000; // a whole request; for a document, the longest pause between bytes
inline constexpr int tickerStepMs = 50;
inline constexpr int alertFadeMs = 200;
inline constexpr int tileExpandMs = 200;
inline constexpr int summaryFadeMs = 500; // a booking's summary opening
inline constexpr int dialogDelayMs = 100;
inline constexpr int loadingAnimationDelayMs = 150; // a loading sign plays only for a wait one can see
inline constexpr int masonryDialogDelayMs = 80;
inline constexpr int segmentSlideMs = 200;
inline constexpr int savedNoticeDelayMs = 200; // the finishing save reports success this long after it closes
inline constexpr int salesBarMs = 2000;        // the overview's sales bars grow to their share
inline constexpr int shareBarMs = 2000;        // a share bar moves to a new value
inline constexpr int resizeSettleMs = 120;     // the overview lays its cards out anew once a resize has paused
inline constexpr int drawerSlideMs = 250;      // a side panel (the schedule's item editor) slides in

inline constexpr int descriptionPauseMs = 300;   // a typing pause before a row's description asks for suggestions
inline constexpr int descriptionAnswerMs = 1000; // and the suggestions answer this much later
inline constexpr int customUnitCheckMs = 1000;   // "ADD UNIT" tests the typed unit this long after it closed

// The duration to use for a named one: ms times the test scale (at least 1 ms unless ms is 0).
int scaled(int ms);
void setScale(double factor);
// Time-outs scale apart, so a slow test machine never runs into a shortened one by accident.
int scaledTimeout(int ms);
void setTimeoutScale(double factor);
} // namespace Timing
