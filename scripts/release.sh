# Sourced by the scripts: which Debian release this is and the Qt major the
# project builds and tests with there. Sets
#   release   12 or 13 (empty on any other system)
#   os_name   the system's name, for messages
#   qt_major  5 on Debian 12 (Qt 5.15), 6 on Debian 13 (Qt 6); ZELO_QT
#             overrides it
# The codename counts as well as the number, since a release under test
# carries a codename but no VERSION_ID yet.
os_id=$(. /etc/os-release && echo "${ID:-}")
os_version=$(. /etc/os-release && echo "${VERSION_ID:-}")
os_codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
os_name=$(. /etc/os-release && echo "${PRETTY_NAME:-${NAME:-unknown}}")
release=""
if [ "$os_id" = debian ]; then
  case "$os_version:$os_codename" in
    12:* | *:bookworm) release=12 ;;
    13:* | *:trixie) release=13 ;;
  esac
fi
case $release in
  13) qt_major=${ZELO_QT:-6} ;;
  *) qt_major=${ZELO_QT:-5} ;;
esac
