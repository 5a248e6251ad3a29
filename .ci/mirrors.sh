# shellcheck shell=bash
# This machine's own Debian mirrors, for making a root of another release
# with mmdebstrap; sourced by the scripts that make one. Sets main (the
# archive) and security (its security updates).
mirror() {
  apt-cache policy | awk -v suite="$1" '$2 ~ /^https?:/ && $3 ~ suite && !found { found = $2 } END { print found }'
}
# shellcheck disable=SC2034 # for the scripts that source this
main=$(mirror "^$(. /etc/os-release && echo "$VERSION_CODENAME")/")
# shellcheck disable=SC2034 # for the scripts that source this
security=$(mirror "-security/")
