#include "platform/data/details.h"

#include <gtest/gtest.h>

namespace qvzj::data {
namespace {

using Passwords = std::vector<std::string>;

TEST(DetailsIn, ReadsKeysAndValuesWithoutTheBlanksAroundThem) {
  const std::vector<Detail> details = DetailsIn(" Server = db ;;Port=1;no value;UID\t=\tme ");
  ASSERT_EQ(details.size(), 3U);
  EXPECT_EQ(details[0].key + "|" + details[0].value, "Server|db");
  EXPECT_EQ(details[1].key + "|" + details[1].value, "Port|1");
  EXPECT_EQ(details[2].key + "|" + details[2].value, "UID|me");
  EXPECT_TRUE(details[2].Is("uid"));
  EXPECT_FALSE(details[2].Is("id"));
}

TEST(DetailsIn, LooksIntoNoBraces) {
  const std::vector<Detail> details = DetailsIn("PWD={a;SSLmode=disable}}};x={open;y=1");
  ASSERT_EQ(details.size(), 2U);
  EXPECT_EQ(details[0].Plain(), "a;SSLmode=disable}");
  EXPECT_EQ(details[1].Plain(), "open;y=1");
}

TEST(DetailsIn, SaysWhereAValueStands) {
  const std::string text = "A=1;B = {2;3} ;C=4";
  const std::vector<Detail> details = DetailsIn(text);
  ASSERT_EQ(details.size(), 3U);
  EXPECT_EQ(text.substr(details[1].begin, details[1].end - details[1].begin), "{2;3}");
}

TEST(DetailsIn, ReadsAnEmptyValue) {
  for (const char* text : {"A=", "A= ", "A=;", "A= ;"}) {
    const std::vector<Detail> details = DetailsIn(text);
    ASSERT_EQ(details.size(), 1U) << text;
    EXPECT_EQ(details[0].Plain(), "") << text;
  }
}

TEST(PasswordsIn, ReadsPlainAndBracedValues) {
  EXPECT_EQ(PasswordsIn("DRIVER={a;b};Pwd=word;UID=u"), Passwords{"word"});
  EXPECT_EQ(PasswordsIn("PWD={a;b}}c=};UID=u"), Passwords{"a;b}c="});
  EXPECT_EQ(PasswordsIn("UID=u;PWD=last"), Passwords{"last"});
  EXPECT_EQ(PasswordsIn("UID=u;PWD={open"), Passwords{"open"});
  EXPECT_EQ(PasswordsIn("db.example:5432"), Passwords{});
}

TEST(PasswordsIn, ReadsEitherNameAsOftenAsItIsThere) {
  EXPECT_EQ(PasswordsIn("Password=a;PWD = b;password= {c;d}"), (Passwords{"a", "b", "c;d"}));
}

TEST(PasswordsIn, ReadsThemOutOfAddressesAndOptions) {
  EXPECT_EQ(PasswordsIn("me:w@rd@host:5432"), Passwords{"w@rd"});
  EXPECT_EQ(PasswordsIn("Server=s;pqopt={user=me password = 'a b' port=1}"), Passwords{"a b"});
}

struct Shown {
  const char* details;
  const char* shown;
};

class WithoutPasswordsOf : public testing::TestWithParam<Shown> {};

TEST_P(WithoutPasswordsOf, ShowsNone) {
  EXPECT_EQ(WithoutPasswords(GetParam().details), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Details, WithoutPasswordsOf,
    testing::Values(Shown{"Driver=x;PWD={a}}b;c};Server=y", "Driver=x;PWD=***;Server=y"},
                    Shown{"Server=y;PWD = x;UID=u", "Server=y;PWD = ***;UID=u"},
                    Shown{"Server=y;pwd =x", "Server=y;pwd =***"},
                    Shown{"PassWord\t= {x;y} ;a=1;PWD=", "PassWord\t= *** ;a=1;PWD=***"},
                    Shown{"Server=y;sslpassword=k;New Password=n",
                          "Server=y;sslpassword=***;New Password=***"},
                    Shown{"user:pass@host", "user:***@host"},
                    Shown{"me:p:@ss@host:5432", "me:***@host:5432"},
                    Shown{"postgresql://me:pw@host/db?sslmode=require",
                          "postgresql://me:***@host/db?sslmode=require"},
                    Shown{"Server=me:pw@host;UID=u", "Server=me:***@host;UID=u"},
                    Shown{"Server=s;pqopt={host=h password=pw user=u}",
                          "Server=s;pqopt={host=h password=*** user=u}"},
                    Shown{"Server=s;pqopt={password = 'a\\' b' user=u}",
                          "Server=s;pqopt={password = '***' user=u}"},
                    Shown{"Server=s;D6={postgresql:///?password=a%20b&user=u}",
                          "Server=s;D6={postgresql:///?password=***&user=u}"},
                    Shown{"db.firm.cn:5433", "db.firm.cn:5433"}, Shown{"[::1]:5433", "[::1]:5433"},
                    Shown{"/data/at:home@work", "/data/at:home@work"},
                    Shown{"C:\\books@home", "C:\\books@home"}, Shown{"", ""}));

}  // namespace
}  // namespace qvzj::data
