#pragma once

#include <string>

namespace quibbins {

/// The settings of the build. An address that is not set is empty.
struct Settings {
  std::string graph_endpoint;  ///< Ends in "/".
  std::string application_id;
  std::string social_web_url;
  std::string social_page_url;
  std::string invite_picture_url;
  std::string store_url;
  std::string ad_unit_id;
  std::string developer_password;

  /// As they were given to CMake.
  static Settings of_this_build();
};

}  // namespace quibbins
