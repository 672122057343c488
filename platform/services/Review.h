// The store's in-app review service: request the flow, then launch it. Both complete later;
// routines poll done() once a frame.
#pragma once
#include <memory>
#include <string>

namespace fark {

struct ReviewInfo {
  std::string token;
};

// What the local stand-in for the store's rating sheet says. The store's own sheet speaks the
// device's language; the game hands ours its words in the run's language.
struct ReviewDialogTexts {
  std::string title = "Enjoying Fark?";
  std::string ask = "Tap a star to rate it on the store.";
  std::string later = "Not now";
  std::string submit = "Submit";
  // Said in place of `ask` when Submit is tapped before a star is chosen.
  std::string chooseStar = "Choose a star first, then Submit.";
};

class ReviewOperation {
 public:
  virtual ~ReviewOperation() = default;
  virtual bool done() const = 0;
  virtual std::string error() const = 0;  // empty: no error
  virtual std::shared_ptr<ReviewInfo> result() const = 0;  // the request's info
};

class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<ReviewOperation> requestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation> launchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;
};

}  // namespace fark
