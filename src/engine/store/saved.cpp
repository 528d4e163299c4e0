#include "engine/store/saved.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/store/write_ahead_log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

Statement prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
  return {statement, &sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) { return sqlite3_exec(database, sql, nullptr, nullptr, nullptr); }

std::string text_of(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// A plain error here means a database whose table is not ours.
bool means_damage(int result) { return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR; }

/// Zero for a file that is not there.
std::uintmax_t size_of(const fs::path& file) {
  std::error_code failure;
  const std::uintmax_t size = fs::file_size(file, failure);
  return failure ? 0 : size;
}

std::string log_of(const fs::path& file) { return file.string() + "-wal"; }

std::string spare_name_for(const fs::path& file) {
  std::error_code ignored;
  for (int n = 1;; ++n) {
    std::string spare = fmt::format("{}.damaged-{}", file.string(), n);
    if (!fs::exists(spare, ignored)) return spare;
  }
}

/// SQLite writes over a log that it cannot use, and deletes one whose database is empty.
void keep_damaged_log(const fs::path& file) {
  const std::string bytes = read_file(log_of(file)).value_or("");
  if (bytes.empty() || (size_of(file) > 0 && !log_is_damaged(bytes))) return;
  const std::string spare = spare_name_for(log_of(file));
  if (std::error_code ignored; fs::copy_file(log_of(file), spare, ignored)) {
    log::warning("the save's latest changes are damaged and may be lost; they are kept as {}", spare);
  }
}

}  // namespace

void Saved::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }

void Saved::Finaliser::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Saved::Saved(fs::path file) : file_(std::move(file)) {
  std::error_code ignored;
  fs::create_directories(file_.parent_path(), ignored);
  keep_damaged_log(file_);
  int result = open();
  if (means_damage(result) && set_aside()) {
    result = open();
    for (const auto& [key, value] : values_) unwritten_.insert(key);
    changed_ = true;
  }
  if (result != SQLITE_OK) {
    if (values_.empty()) read_without_locking();
    // Without knowing what the file holds, writing to it later could undo the player's progress.
    close();
    warn_once(sqlite3_errstr(result));
  }
  commit();
}

Saved::~Saved() {
  changed_ = !unwritten_.empty();
  commit();
}

int Saved::open() {
  close();
  sqlite3* database = nullptr;
  const int opened = sqlite3_open(file_.c_str(), &database);
  database_.reset(database);
  if (opened != SQLITE_OK) return opened;
  // Reading would make companions that are as read-only as the file, and stay so when it no longer is.
  if (sqlite3_db_readonly(database, "main") == 1 && size_of(log_of(file_)) == 0) return SQLITE_READONLY;
  sqlite3_busy_timeout(database, 500);
  // SQLite would fold a long log into the file, and sync both, in the commit that made it long.
  sqlite3_wal_hook(database, &Saved::on_log_grown, this);

  // Until the file is known to be sound, closing it must not fold the write-ahead log into it.
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (const int result = read_all(); result != SQLITE_OK) return result;
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return execute(database,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                 "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value)");
}

void Saved::read_without_locking() {
  std::string address = "file:";
  for (const unsigned char c : file_.string()) address += fmt::format("%{:02x}", c);
  close();
  sqlite3* database = nullptr;
  const int opened =
      sqlite3_open_v2((address + "?immutable=1").c_str(), &database, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  database_.reset(database);
  if (opened == SQLITE_OK) read_rows();
}

int Saved::read_all() {
  sqlite3* database = database_.get();
  const Statement table = prepare(database, "SELECT 1 FROM sqlite_schema WHERE name = 'saved'");
  if (!table) return sqlite3_errcode(database);
  if (const int found = sqlite3_step(table.get()); found != SQLITE_ROW) return found == SQLITE_DONE ? SQLITE_OK : found;
  if (const int result = read_rows(); result != SQLITE_OK) return result;

  const Statement check = prepare(database, "PRAGMA quick_check");
  if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database);
  return text_of(check.get(), 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int Saved::read_rows() {
  const Statement rows = prepare(database_.get(), "SELECT key, value FROM saved");
  if (!rows) return sqlite3_errcode(database_.get());
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const std::string key = text_of(rows.get(), 0);
    if (unwritten_.contains(key)) continue;
    const int type = sqlite3_column_type(rows.get(), 1);
    if (type == SQLITE_TEXT) values_[key] = text_of(rows.get(), 1);
    if (type == SQLITE_INTEGER) {
      values_[key] = static_cast<int>(std::clamp<sqlite3_int64>(
          sqlite3_column_int64(rows.get(), 1), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
  }
  return result == SQLITE_DONE ? SQLITE_OK : result;
}

int Saved::on_log_grown(void* saved, sqlite3* /*database*/, const char* /*name*/, int pages) {
  static_cast<Saved*>(saved)->log_pages_ = pages;
  return SQLITE_OK;
}

void Saved::close() {
  data_version_.reset();
  database_.reset();
}

void Saved::read_what_others_wrote() {
  if (!data_version_) data_version_.reset(prepare(database_.get(), "PRAGMA data_version").release());
  sqlite3_stmt* version = data_version_.get();
  const bool answered = version && sqlite3_step(version) == SQLITE_ROW;
  const int now = answered ? sqlite3_column_int(version, 0) : 0;
  // Done with at once, or it would hold the file open for reading.
  sqlite3_reset(version);
  if (answered && std::exchange(version_read_, now) != now) read_rows();
}

bool Saved::set_aside() {
  close();
  std::error_code failure;
  const std::string spare = spare_name_for(file_);
  fs::rename(file_, spare, failure);
  if (failure) return false;
  for (const char* companion : {"-wal", "-shm"}) fs::rename(file_.string() + companion, spare + companion, failure);
  log::warning("the save is damaged; it is kept as {}, and {} values were rescued", spare, values_.size());
  return true;
}

std::optional<Saved::Value> Saved::find(std::string_view key) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) return std::nullopt;
  return entry->second;
}

int Saved::get_int(std::string_view key, int fallback) const {
  const auto entry = values_.find(key);
  const int* value = entry == values_.end() ? nullptr : std::get_if<int>(&entry->second);
  return value ? *value : fallback;
}

std::string Saved::get_string(std::string_view key, std::string fallback) const {
  const auto entry = values_.find(key);
  const auto* value = entry == values_.end() ? nullptr : std::get_if<std::string>(&entry->second);
  if (value) return *value;
  return fallback;
}

void Saved::set(const std::string& key, Value value) {
  const auto entry = values_.find(key);
  if (entry != values_.end() && entry->second == value) return;
  values_.insert_or_assign(key, std::move(value));
  unwritten_.insert(key);
  changed_ = true;
}

void Saved::clear() {
  for (const auto& [key, value] : std::exchange(values_, {})) unwritten_.insert(key);
  changed_ = true;
}

void Saved::commit() {
  if (!database_) return;
  read_what_others_wrote();
  if (!std::exchange(changed_, false)) return;
  if (const int result = write_changes(); result != SQLITE_OK) {
    // The keys stay unwritten, and are tried again with the next change and on leaving.
    execute(database_.get(), "ROLLBACK");
    return warn_once(sqlite3_errstr(result));
  }
  unwritten_.clear();
  if (log_pages_ >= kTooLongLog) {
    // Commits have come faster than the folds on the other thread. This one waits for that thread, and folds the
    // rest so that the next commit begins the log again.
    if (made_durable_.valid()) made_durable_.wait();
    sqlite3_wal_checkpoint_v2(database_.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr);
  } else if (log_pages_ >= kLongLog) {
    in_background(true);
  }
}

void Saved::make_durable() { in_background(false); }

void Saved::in_background(bool fold) {
  using namespace std::chrono_literals;
  if (!database_ || (made_durable_.valid() && made_durable_.wait_for(0s) != std::future_status::ready)) return;
  made_durable_ = std::async(std::launch::async, [file = file_, fold] {
    if (!fold) {
      // Each commit is whole in the log, and the log's start was synced when it was last begun. Syncing the rest
      // keeps the log where it is: a log that was folded would be begun again by the next commit, which syncs.
      if (const int log = ::open(log_of(file).c_str(), O_RDONLY | O_CLOEXEC); log >= 0) {
        ::fsync(log);
        ::close(log);
      }
      return;
    }
    // A checkpoint syncs the log, folds it into the file and syncs that. It waits for no other connection, but
    // needs one that has found the log, which the first read does.
    sqlite3* database = nullptr;
    if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
      execute(database, "SELECT 1 FROM sqlite_schema LIMIT 1; PRAGMA wal_checkpoint(PASSIVE)");
    }
    sqlite3_close(database);
  });
}

int Saved::write_changes() {
  sqlite3* database = database_.get();
  if (const int begun = execute(database, "BEGIN IMMEDIATE"); begun != SQLITE_OK) return begun;
  const Statement write = prepare(database, "INSERT OR REPLACE INTO saved (key, value) VALUES (?, ?)");
  const Statement erase = prepare(database, "DELETE FROM saved WHERE key = ?");
  if (!write || !erase) return sqlite3_errcode(database);
  for (const std::string& key : unwritten_) {
    const auto entry = values_.find(key);
    sqlite3_stmt* change = entry == values_.end() ? erase.get() : write.get();
    const auto bind_text = [change](int index, const std::string& text) {
      sqlite3_bind_text(change, index, text.data(), static_cast<int>(text.size()), nullptr);
    };
    bind_text(1, key);
    if (entry != values_.end()) {
      const int* number = std::get_if<int>(&entry->second);
      if (number) sqlite3_bind_int(change, 2, *number);
      if (!number) bind_text(2, std::get<std::string>(entry->second));
    }
    if (const int written = sqlite3_step(change); written != SQLITE_DONE) return written;
    sqlite3_reset(change);
  }
  return execute(database, "COMMIT");
}

void Saved::warn_once(const std::string& reason) {
  if (std::exchange(warned_, true)) return;
  log::warning("cannot save to {} ({}); playing on without saving", file_.string(), reason);
}

}  // namespace engine
