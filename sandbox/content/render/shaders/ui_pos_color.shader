<shader vertex_shader="position.vert" fregment_shader="flat.frag">
  <attributes>
    <attribute size="4" type="AIT_FLOAT" name="a_position"/>
  </attributes>
</shader>
