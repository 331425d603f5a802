#include "suite/copy_data.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "platform/basic/errors.h"
#include "suite/qvdb.h"
#include "suite/server_commands.h"
#include "tests/adapters/odbc/server.h"

namespace qvzj::test {
namespace {

class Copies : public testing::Test {
 protected:
  void SetUp() override { QV_NEEDS_SERVER(); }

  static Place OnServer(const std::string& database) { return {"", LoginTo(database)}; }
  Place Folder(const std::string& name) const { return {(folder_.Path() / name).string(), {}}; }
  /// A folder with a small demo ledger.
  Place Demo() const {
    const Place place = Folder("demo");
    std::istringstream in;
    std::ostringstream out;
    const int status = RunQvdb(
        {"demo", "--data", place.folder, "--customers", "40", "--entries", "2500", "--seed", "7"},
        {in, out, out, {}});
    if (status != 0) throw std::runtime_error(out.str());
    return place;
  }
  /// All rows of a table in the order of its key, as text.
  static std::string Dump(const OpenPlace& place, const std::string& table,
                          const std::string& key) {
    std::string text;
    data::Recordset rows = place.run("select * from " + table + " order by " + key);
    for (; !rows.Eof(); rows.MoveNext()) {
      for (int i = 0; i < rows.FieldCount(); ++i) {
        text += (rows.IsNull(i) ? "NULL" : rows.Text(i)) + "|";
      }
      text += "\n";
    }
    return text;
  }
  static std::string Failure(const OpenPlace& source, const OpenPlace& target) {
    try {
      CopyData(source, target, {});
    } catch (const DataError& error) {
      return error.what();
    }
    return "";
  }

  TemporaryFolder folder_;
};

TEST_F(Copies, CarryEveryRowToAServerAndBack) {
  const OpenPlace source = OpenAt(Demo(), false);
  source.run("update cards set detail='\\路径 ''引号'' 50%_😀' where fID=3");
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  const OpenPlace back = OpenAt(Folder("back"), true);
  CopyData(source, server, {});
  CopyData(server, back, {});
  for (const char* table : {"tAccountDetail", "cards", "tAccounts", "tTaskList"}) {
    const std::string wanted = Dump(source, table, "fID");
    EXPECT_NE(wanted, "") << table;
    EXPECT_EQ(Dump(server, table, "fID"), wanted) << table;
    EXPECT_EQ(Dump(back, table, "fID"), wanted) << table;
  }
}

TEST_F(Copies, NeverGiveAnIdThatTheSourceHasGiven) {
  const OpenPlace source = OpenAt(Folder("source"), true);
  source.run("insert into tAccountDetail (fBrief) values ('a'),('b'),('c')");
  source.run("delete from tAccountDetail where fID=3");
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  const OpenPlace back = OpenAt(Folder("back"), true);
  CopyData(source, server, {});
  CopyData(server, back, {});
  for (const OpenPlace* place : {&server, &back}) {
    place->run("insert into tAccountDetail (fBrief) values ('d')");
    EXPECT_EQ(place->run("select max(fID) from tAccountDetail").Text(0), "4") << place->name;
  }
}

TEST_F(Copies, GoOnWhereTheyWereBrokenOff) {
  const OpenPlace source = OpenAt(Demo(), false);
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  const RowProgress breaks_off = [](int64_t done, int64_t) {
    if (done > 1500) throw Error("broken off");
  };
  EXPECT_THROW(CopyData(source, server, breaks_off), Error);
  const double before = server.run("select count(*) from tAccountDetail").Number(0);
  EXPECT_GT(before, 0);
  EXPECT_LT(before, 2500);
  CopyData(source, server, {});
  EXPECT_EQ(Dump(server, "tAccountDetail", "fID"), Dump(source, "tAccountDetail", "fID"));
}

TEST_F(Copies, RefuseATargetWithRowsOfItsOwn) {
  const OpenPlace source = OpenAt(Demo(), false);
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  server.run("insert into cards (fID,compname) values (1,'甲')");
  EXPECT_NE(Failure(source, server).find("cards"), std::string::npos);
  EXPECT_EQ(server.run("select count(*) from tAccountDetail").Text(0), "0");
}

TEST_F(Copies, RefuseToGoOnWithTheCopyOfAnotherSource) {
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  const OpenPlace source = OpenAt(Demo(), false);
  EXPECT_THROW(CopyData(source, server, [](int64_t, int64_t) { throw Error("broken off"); }),
               Error);
  EXPECT_NE(Failure(OpenAt(Folder("other"), true), server).find("copy of " + source.name),
            std::string::npos);
}

TEST_F(Copies, SayWhichColumnTheTargetLacks) {
  const OpenPlace source = OpenAt(Demo(), false);
  source.run("alter table cards add column fColour text");
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  EXPECT_NE(Failure(source, server).find("fcolour"), std::string::npos);
}

TEST_F(Copies, SayWhereTheEndsDiffer) {
  const OpenPlace source = OpenAt(Folder("source"), true);
  source.run("insert into tRsBasic (fName) values ('甲')");
  const OpenPlace server = OpenAt(OnServer(Server().MakeDatabase()), false);
  // Somebody works in the source while it is copied.
  const RowProgress change = [&](int64_t, int64_t) {
    source.run("update tRsBasic set fName='乙'");
  };
  try {
    CopyData(source, server, change);
    FAIL() << "a difference went unnoticed";
  } catch (const DataError& error) {
    EXPECT_NE(std::string(error.what()).find("tRsBasic: fName"), std::string::npos) << error.what();
  }
}

class ToolOnAServer : public Copies {
 protected:
  /// Runs qvdb with the server's password in the variable; answers its exit status.
  int Qvdb(const std::vector<std::string>& words) {
    setenv("QVDB_PASSWORD", PrivatePostgres::kPassword, 1);
    std::istringstream in;
    said_.str("");
    return RunQvdb(words, {in, said_, said_, {}});
  }
  static std::string Url(const std::string& database) { return OnServer(database).Name(); }

  std::ostringstream said_;
};

TEST_F(ToolOnAServer, MakesFillsChecksAndCopies) {
  Server().Run("postgres", "create database qvdb_tool");
  const std::string url = Url("qvdb_tool");
  EXPECT_EQ(Qvdb({"init", "--data", url}), 0) << said_.str();
  EXPECT_EQ(Qvdb({"demo", "--data", url, "--customers", "20", "--entries", "300"}), 0)
      << said_.str();
  EXPECT_EQ(Qvdb({"check", "--data", url}), 0) << said_.str();
  EXPECT_EQ(said_.str(), "no faults\n");
  OpenAt(OnServer("qvdb_tool"), false).run("update tAccountDetail set fMoneyA=null where fID=1");
  EXPECT_EQ(Qvdb({"check", "--data", url}), 1);
  EXPECT_NE(said_.str().find("amount: "), std::string::npos) << said_.str();
  EXPECT_EQ(Qvdb({"copy", url, Folder("copy").folder}), 0) << said_.str();
  EXPECT_NE(said_.str().find("tAccountDetail: 300 rows"), std::string::npos) << said_.str();
}

TEST_F(ToolOnAServer, TakesNoPasswordOnTheCommandLine) {
  EXPECT_EQ(Qvdb({"check", "--data", "postgres://me:secret@host/base"}), 2);
  EXPECT_NE(said_.str().find("password"), std::string::npos);
}

}  // namespace
}  // namespace qvzj::test
