/*
 * Checks the small conversions at the terminal's edges: reading JSON values, writing numbers and
 * times as text, and accepting a server address. Most tests run tables of good and bad input
 * through one function. The last one plays a login and two starts with logging switched on and
 * searches the collected lines for credentials.
 */
#include <QLoggingCategory>

#include "app/base_url.h"
#include "display/number_text.h"
#include "games/common/time_text.h"
#include "tests/support/terminal_test.h"

namespace zelvane::test {
namespace {

TEST(ValueTest, AnyOneJsonValueIsReadableAndNothingElse) {
    for (const char* json : {"{}", " [1] ", "7", R"("wait")", "null", "\xEF\xBB\xBF{}"}) {
        EXPECT_NO_THROW(Value::parse(json)) << json;
    }
    // "1, 2" becomes a valid array once put in brackets, so a parser that wraps bare values that
    // way must also check that a single value came out.
    for (const char* broken : {"", "<html>", R"({"status": tr)", "1, 2", "1], [2", "{} {}"}) {
        EXPECT_THROW(Value::parse(broken), Unreadable) << broken;
    }
}

TEST(ValueTest, ANumberIsFiniteAndComesAsItselfOrAsItsText) {
    EXPECT_EQ(Value::parse("-12.5").number(), -12.5);
    EXPECT_EQ(Value::parse(R"("012.50")").number(), 12.5);
    // "1e999" overflows to infinity, and "NaN" and "inf" are not finite, so a text that converts
    // to a double is not enough.
    for (const char* json : {R"("")", R"("12 points")", R"("NaN")", R"("inf")", R"("1e999")",
                             R"("1,000")", "true", "null", "[1]"}) {
        EXPECT_THROW(Value::parse(json).number(), Unreadable) << json;
    }
}

TEST(ValueTest, ALongTicketIdKeepsEveryDigit) {
    // The id is above 2^53, where a double no longer holds every whole number, so a detour through
    // double would change the last digits.
    EXPECT_EQ(Value::parse("20260305184530123").text(), "20260305184530123");
}

TEST(NumberTextTest, NeverShowsAnExponentOrANegativeZero) {
    EXPECT_EQ(plain_number(1234567), "1234567");
    EXPECT_EQ(plain_number(1e21), "1000000000000000000000");
    EXPECT_EQ(plain_number(0.0000001), "0.0000001");
    EXPECT_EQ(plain_number(-0.0), "0");
    // Rounding -0.001 gives a negative zero, whose sign must go; -0.5 keeps its sign.
    EXPECT_EQ(two_decimals(-0.001), "0.00");
    EXPECT_EQ(two_decimals(-0.5), "-0.50");
}

TEST(TimeTextTest, HoursAreShownOnATwelveHourClock) {
    // The columns are the input, the short form and the grid form. Midnight stays at 00, and the
    // grid writes 13:05 as 1:05 but 09:05 with its zero.
    const Rows hours{{"00:15:09", "00:15 AM", "00:15:09AM"},
                     {"09:05:00", "09:05 AM", "09:05:00AM"},
                     {"12:00:00", "12:00 PM", "12:00:00PM"},
                     {"13:05:00", "01:05 PM", "1:05:00PM"},
                     {"23:59:59", "11:59 PM", "11:59:59PM"}};
    for (const Row& hour : hours) {
        EXPECT_EQ(am_pm_fun(hour[0]), hour[1]);
        EXPECT_EQ(grid_time_text("2024-05-01 " + hour[0]), "01/05/2024 " + hour[2]);
    }
}

TEST(BaseUrlTest, IsASchemeAndAHostAndNoMore) {
    EXPECT_EQ(parse_base_url("https://game.test/"), QUrl("https://game.test"));
    EXPECT_EQ(parse_base_url("http://10.0.0.1:8080"), QUrl("http://10.0.0.1:8080"));
    // Refused are a missing or foreign scheme, a missing host, a path, a query, a user, ports
    // outside 1 to 65535, and a space.
    for (const char* text : {"", "game.test", "ftp://game.test", "http://", "http://game.test/api",
                             "http://game.test?a", "http://me@game.test", "http://game.test:0",
                             "http://game.test:99999", "http://game test"}) {
        EXPECT_FALSE(parse_base_url(text)) << text;
    }
}

using TraceTest = TerminalTest;

TEST_F(TraceTest, HoldsNeitherPasswordNorToken) {
    // A message handler is a plain function pointer, so the lambda cannot capture, and the list
    // has to be static.
    static QStringList lines;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { lines.append(line); });
    QLoggingCategory::setFilterRules("zelvane.*=true");
    log_in();
    tap("Tavrin_DoubleChance");
    fail("start");
    tap("Tavrin_DoubleChance");
    // This reply is not JSON and contains the token, so logging an unreadable reply word for word
    // would give it away.
    answer_text("start", "T0KEN is unknown");
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(previous);

    // Without this check the search below would also pass if nothing had been logged at all.
    EXPECT_NE(lines.filter("login"), QStringList());
    EXPECT_EQ(lines.filter("secret") + lines.filter("T0KEN"), QStringList());
}

} // namespace
} // namespace zelvane::test
