// The in-process task queue: each task is taken by one slot at a time and
// settled exactly once, whatever mix of acknowledge, requeue and fail comes.
#include "tool/headless/memory_task_queue.h"

#include <gtest/gtest.h>

#include <thread>

namespace orv::headless
{
namespace
{

using std::chrono::milliseconds;

Json task(const std::string& id)
{
    return Json{{"task_id", id}, {"method", "think-with-sheet"}};
}

TEST(MemoryTaskQueue, TasksGoOutInOrderAndEachSlotHoldsOne)
{
    MemoryTaskQueue queue(2);
    queue.submit(task("a"));
    queue.submit(task("b"));
    queue.submit(task("c"));
    EXPECT_EQ(queue.take_one(0, milliseconds(0))->value("task_id", ""), "a");
    EXPECT_EQ(queue.take_one(1, milliseconds(0))->value("task_id", ""), "b");
    // A busy slot takes nothing more until its task is settled.
    EXPECT_THROW(queue.take_one(0, milliseconds(0)), std::logic_error);
    const QueueStatus status = queue.status();
    EXPECT_EQ(status.running[0], std::optional<std::string>("a"));
    EXPECT_EQ(status.running[1], std::optional<std::string>("b"));
    EXPECT_EQ(status.queued, std::vector<std::string>{"c"});
    queue.acknowledge("a");
    EXPECT_EQ(queue.take_one(0, milliseconds(0))->value("task_id", ""), "c");
}

TEST(MemoryTaskQueue, ATaskIsSettledOnlyOnce)
{
    MemoryTaskQueue queue(1);
    queue.submit(task("a"));
    ASSERT_TRUE(queue.take_one(0, milliseconds(0)));
    ASSERT_TRUE(queue.fail("a"));
    // A late acknowledgement or a second failure of the dead worker's task
    // answers nothing more, and the slot is free.
    queue.acknowledge("a");
    EXPECT_FALSE(queue.fail("a"));
    EXPECT_FALSE(queue.requeue("a"));
    EXPECT_FALSE(queue.status().running[0]);
}

TEST(MemoryTaskQueue, ARequeuedTaskComesNextAndACancelledOneNever)
{
    MemoryTaskQueue queue(2);
    queue.submit(task("a"));
    queue.submit(task("b"));
    queue.submit(task("c"));
    ASSERT_TRUE(queue.take_one(0, milliseconds(0)));
    EXPECT_TRUE(queue.requeue("a"));
    EXPECT_TRUE(queue.cancel("b"));
    EXPECT_FALSE(queue.cancel("b"));
    EXPECT_EQ(queue.status().queued, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(queue.take_one(1, milliseconds(0))->value("task_id", ""), "a");
}

TEST(MemoryTaskQueue, DuplicateIdsAndClosedQueuesAreRefused)
{
    MemoryTaskQueue queue(1);
    queue.submit(task("a"));
    EXPECT_THROW(queue.submit(task("a")), std::runtime_error);
    ASSERT_TRUE(queue.take_one(0, milliseconds(0)));
    EXPECT_THROW(queue.submit(task("a")), std::runtime_error);
    queue.close();
    EXPECT_THROW(queue.submit(task("b")), std::runtime_error);
}

TEST(MemoryTaskQueue, ClosingWakesAWaitingTaker)
{
    MemoryTaskQueue queue(1);
    std::optional<Json> got = Json(nullptr);
    std::thread taker([&] { got = queue.take_one(0, std::chrono::seconds(30)); });
    std::this_thread::sleep_for(milliseconds(50));
    const auto before = std::chrono::steady_clock::now();
    queue.close();
    taker.join();
    EXPECT_FALSE(got);
    EXPECT_TRUE(queue.is_closed());
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

} // namespace
} // namespace orv::headless
