#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "kwxutil/map.h"
#include "kwxutil/object_ref.h"
#include "kwxutil/vector.h"

namespace KWXUtil {
namespace {

// Counts how many of its kind are alive.
struct Link : RefCount {
  explicit Link(int& counter) : alive(counter) { ++alive; }
  ~Link() override { --alive; }

  int& alive;
  ObjectRef<Link> next;
};

TEST(ObjectRef, DeletesWithTheLastHandleEvenWhenAssignedFromTheObject) {
  int alive = 0;
  auto head = makeRef<Link>(alive);
  head->next = makeRef<Link>(alive);
  const auto& same = head;
  head = same;
  EXPECT_EQ(alive, 2);
  head = head->next;
  EXPECT_EQ(alive, 1);

  ObjectRef<RefCount> base = head;
  EXPECT_TRUE(RefCount(*base).UnReferenced());
  head.unbind();
  EXPECT_TRUE(head == nullptr);
  EXPECT_EQ(alive, 1);
  base = 0;
  EXPECT_EQ(alive, 0);
}

TEST(Vector, TakesItsOwnElementsWhileGrowing) {
  Vector<String> texts{"first"};
  for (int i = 0; i < 40; ++i) texts.push_back(texts[0]);
  const auto& same = texts;
  texts = same;
  texts.insert(texts.begin(), texts.back());
  ASSERT_EQ(texts.size(), 42u);
  for (const String& text : texts) EXPECT_EQ(text.utf8View(), "first");
}

TEST(Vector, ErasesInOrderAndIgnoresOtherPositions) {
  Vector<int> numbers{1, 2, 3, 4, 5};
  const int stranger = 1;
  numbers.erase(&stranger);
  numbers.erase(numbers.end());
  numbers.erase(numbers.begin() + 1);
  numbers.erase(&numbers.back());
  EXPECT_EQ(std::vector(numbers.begin(), numbers.end()), (std::vector{1, 3, 4}));
}

TEST(Vector, KeepsARemovedElementUntilItsSlotIsWritten) {
  int alive = 0;
  Vector<ObjectRef<Link>> links;
  links.push_back(makeRef<Link>(alive));
  links.pop_back();
  links.pop_back();
  EXPECT_TRUE(links.empty());
  EXPECT_EQ(alive, 1);
  links.push_back(nullptr);
  EXPECT_EQ(alive, 0);
}

TEST(Map, AgreesWithAStandardMapWhateverTheFormOfItsKeys) {
  const std::u16string_view letters[] = {u"a", u"z", u"é", u"€", u"\uFFFD", u"\U0001F600"};
  std::mt19937 random(1);
  Map<String, int> map;
  std::map<std::u16string, int> model;
  for (int step = 1; step <= 3000; ++step) {
    std::u16string text;
    for (auto length = random() % 4; length > 0; --length) text += letters[random() % 6];
    const String key(text);
    if (random() % 2) key.utf8();

    ASSERT_EQ(map.contains(key), model.contains(text));
    if (random() % 4 == 0) {
      map.erase(key);
      model.erase(text);
    } else {
      ASSERT_EQ(map.insert(key, step)->second, model.emplace(text, step).first->second);
    }
  }
  ASSERT_EQ(map.size(), model.size());
  const auto* pair = map.begin();
  for (const auto& [text, value] : model) EXPECT_EQ(pair++->second, value);

  EXPECT_EQ(map.lookup("absent"), 0);
  map["absent"] += 7;
  EXPECT_EQ(map[u"absent"], 7);
}

}  // namespace
}  // namespace KWXUtil
