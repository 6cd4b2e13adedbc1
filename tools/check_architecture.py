#!/usr/bin/env python3
"""Checks the game's library graph against its sources.

Reads the manifest that CMake writes at configure time (the stated library order and, for every
library, its folders and direct links) and fails when
  - a library links a library that does not stand before it in the stated order (which also
    rules out any cycle), or a library is missing from the order;
  - a file under src/ belongs to no library, or to two;
  - a file includes a header of a library that its own library neither is nor links, directly
    or through the libraries it links;
  - a file outside the platform layers that wrap them includes SDL, curl, ImGui or libnotify headers.

    check_architecture.py --manifest build/test/architecture.json --source src
"""

import argparse
import json
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

# Which libraries may include which outside headers, and in which kind of file. The SDL front end
# may show SDL in its headers; the render, audio and skeleton layers keep it in their sources so
# that views see none of it.
OUTSIDE_HEADERS = [
    # (pattern of the include, libraries allowed, headers allowed too)
    (re.compile(r'^SDL2?/|^SDL[_.]'), {'corvalla_platform_sdl'}, True),
    (re.compile(r'^SDL2?/|^SDL[_.]'),
     {'corvalla_platform_render', 'corvalla_platform_audio', 'corvalla_platform_skeleton'}, False),
    (re.compile(r'^curl/'), {'corvalla_platform_engine'}, False),
    (re.compile(r'^imgui'), {'corvalla_platform_sdl'}, True),
    (re.compile(r'^libnotify/|^glib[-./]|^gio/|^gdk-pixbuf/'), {'corvalla_platform_notifications'}, False),
]


def load_manifest(path):
    with open(path, encoding='utf-8') as stream:
        return json.load(stream)


def owner_finder(libraries):
    """Returns a function that names the library a source path (relative to src/) belongs to."""
    by_file = {}
    folders = []  # (folder, excluded folders, which files below views/ folders, library)
    for library in libraries:
        for name in library['files']:
            by_file[name] = library['name']
        if library['files']:
            continue
        roots = library['only'] or [library['dir']]
        for root in roots:
            folders.append((root, library['exclude'], library.get('views', 'all'), library['name']))

    def owners(relative):
        if relative in by_file:
            return [by_file[relative]]
        found = []
        for root, excluded, views, name in folders:
            if not relative.startswith(root + '/'):
                continue
            if any(relative.startswith(folder + '/') for folder in excluded):
                continue
            in_views = '/views/' in '/' + relative[len(root) + 1:]
            if (views == 'only' and not in_views) or (views == 'none' and in_views):
                continue
            found.append((len(root), name))
        if not found:
            return []
        # A library of a subfolder wins over one of its parent folder (ONLY against EXCLUDE).
        longest = max(length for length, _ in found)
        return sorted({name for length, name in found if length == longest})

    return owners


def closure(links, start):
    seen = {start}
    stack = [start]
    while stack:
        for link in links.get(stack.pop(), []):
            if link not in seen:
                seen.add(link)
                stack.append(link)
    return seen


def check(manifest, source):
    errors = []
    libraries = manifest['libraries']
    order = manifest['order']
    position = {name: index for index, name in enumerate(order)}
    links = {library['name']: library['links'] for library in libraries}

    for library in libraries:
        name = library['name']
        if name not in position:
            errors.append(f'{name}: not in the stated library order (CORVALLA_LIBRARY_ORDER)')
            continue
        for link in library['links']:
            if link not in position:
                errors.append(f'{name}: links {link}, which is not in the stated library order')
            elif position[link] >= position[name]:
                errors.append(f'{name}: links {link}, which stands after it in the stated order')

    owners = owner_finder(libraries)
    reachable = {name: closure(links, name) for name in links}

    for directory, _, files in os.walk(source):
        for file_name in sorted(files):
            if not file_name.endswith(('.h', '.cpp')):
                continue
            path = os.path.join(directory, file_name)
            relative = os.path.relpath(path, source).replace(os.sep, '/')
            if relative.endswith('/main.cpp'):
                owner_list = ['corvalla_app'] if relative.startswith('app/') else []
            else:
                owner_list = owners(relative)
            if not owner_list:
                errors.append(f'src/{relative}: belongs to no library')
                continue
            if len(owner_list) > 1:
                errors.append(f'src/{relative}: belongs to several libraries: {", ".join(owner_list)}')
                continue
            owner = owner_list[0]
            with open(path, encoding='utf-8', errors='replace') as stream:
                for number, line in enumerate(stream, 1):
                    match = INCLUDE.match(line)
                    if not match:
                        continue
                    kind, target = match.groups()
                    where = f'src/{relative}:{number}'
                    if kind == '"':
                        if not os.path.isfile(os.path.join(source, target)):
                            continue
                        target_owners = owners(target)
                        if len(target_owners) != 1:
                            continue  # reported for the header itself
                        if target_owners[0] not in reachable.get(owner, {owner}):
                            errors.append(f'{where}: {owner} includes "{target}" of '
                                          f'{target_owners[0]}, which it does not link')
                    else:
                        for pattern, allowed, headers_too in OUTSIDE_HEADERS:
                            if pattern.search(target) and owner in allowed and (
                                    headers_too or relative.endswith('.cpp')):
                                break
                        else:
                            if any(pattern.search(target) for pattern, _, _ in OUTSIDE_HEADERS):
                                errors.append(f'{where}: {owner} includes <{target}>, which only '
                                              'the platform layer wrapping it may include')
    return errors


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--manifest', required=True)
    parser.add_argument('--source', required=True)
    arguments = parser.parse_args()
    errors = check(load_manifest(arguments.manifest), arguments.source)
    for error in errors:
        print(error)
    if errors:
        print(f'architecture: {len(errors)} problem(s)')
        return 1
    print('architecture: the library graph is acyclic and every include follows it')
    return 0


if __name__ == '__main__':
    sys.exit(main())
