#pragma once

#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The saved integers and strings, by key. Reads come from memory. The writes of one frame reach the disk
/// together or not at all, so a purchase is never half made.
class Saved {
 public:
  using Value = std::variant<int, std::string>;

  /// A damaged file is set aside under another name, and what could be read of it is kept. Where nothing can be
  /// written, one warning says so and the values live in memory.
  explicit Saved(std::filesystem::path file);
  ~Saved();
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

  /// A key that is absent or holds the other type gives the fallback.
  int get_int(std::string_view key, int fallback = 0) const;
  std::string get_string(std::string_view key, std::string fallback = {}) const;
  std::optional<Value> find(std::string_view key) const;
  bool has(std::string_view key) const { return values_.contains(key); }

  void set(const std::string& key, Value value);
  /// Deletes every key.
  void clear();

  /// Writes what has changed, and takes over what a second game on the same save has written, so that neither
  /// undoes the other's progress. The engine calls this at the end of every frame.
  void commit();
  /// Commits are safe from a killed game at once, but reach the disk itself only in the background. This makes
  /// them survive a power cut too, on another thread, so that no frame waits for the disk.
  void make_durable();

  /// A commit that leaves the log this many pages long has it folded into the file, on another thread.
  static constexpr int kLongLog = 1000;
  /// From this length on, in the commit itself.
  static constexpr int kTooLongLog = 4 * kLongLog;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
  };
  struct Finaliser {
    void operator()(sqlite3_stmt* statement) const;
  };

  int open();
  void close();
  int read_all();
  int read_rows();
  /// The usual way of reading needs to write beside the file. This one does not, but sees nothing of the log.
  void read_without_locking();
  void read_what_others_wrote();
  static int on_log_grown(void* saved, sqlite3* database, const char* name, int pages);
  /// Syncs the log, or folds it into the file, on another thread unless that is busy already.
  void in_background(bool fold);
  int write_changes();
  bool set_aside();
  void warn_once(const std::string& reason);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> database_;
  /// Asked at every commit, so it is made once. It belongs to `database_`, and goes before it.
  std::unique_ptr<sqlite3_stmt, Finaliser> data_version_;
  std::map<std::string, Value, std::less<>> values_;
  std::set<std::string> unwritten_;
  std::optional<int> version_read_;
  bool changed_ = false;
  int log_pages_ = 0;
  bool warned_ = false;
  /// Last, so that it is waited for before the file closes.
  std::future<void> made_durable_;
};

Saved& saved();

}  // namespace engine
